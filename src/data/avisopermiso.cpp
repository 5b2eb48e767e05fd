/*
 * Decides what the user is told when the data may not be changed, a write fails or a data file
 * cannot be read, and opens data files so that an unreadable one is still opened, empty and
 * read-only. The counters `abiertos` and `avisado` are shared between UnSoloAviso and
 * avisoescritura, so nested start-up scopes tell only one failed write between them. abreDatos
 * marks a file as without data, and avisolectura later lists every such file with its reason.
 */
#include "data/avisopermiso.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <sys/stat.h>

#include "data/estado.h"
#include "plataforma/error.h"
#include "plataforma/msgbox.h"

namespace {

// Start-up scopes open, and whether a failed write was told inside them.
int abiertos = 0;
// Set by any told failure, but only read while a scope is open; the outermost constructor resets
// it from its argument.
bool avisado = false;

// Whether a data file of this size holds more records than its 16-bit cursor can count. Asked of
// the size before a byte is read: such a file could be far larger than memory.
bool demasiadosRegistros(int numero, qint64 bytes) {
  // Only the syndicates and draws files have a record count to check; any other number gets 0 and
  // is never too large. Integer division means a trailing partial record is not counted.
  const int longitud = numero == ARCH_APUESTAS ? Pena::LONGITUD : numero == ARCH_NUMEROS ? Sorteo::LONGITUD : 0;
  return longitud > 0 && bytes / longitud > MAX_REGISTROS;
}

// Why a data file that is there could not be read.
QString motivoLectura(int numero, const QString& ruta) {
  struct stat datos {};
  // When stat itself fails, the code falls through to the permission reason.
  if (::stat(QFile::encodeName(ruta).constData(), &datos) == 0) {
    if (S_ISDIR(datos.st_mode)) return QStringLiteral("es una carpeta, no un archivo");
    if (!S_ISREG(datos.st_mode)) return QStringLiteral("no es un archivo normal");
    if (demasiadosRegistros(numero, datos.st_size))
      return QString::fromUtf8(numero == ARCH_APUESTAS ? "tiene más peñas de las que el programa puede manejar"
                                                       : "tiene más sorteos de los que el programa puede manejar")
             + QString::fromUtf8(" (%1 como máximo)")
                   .arg(QLocale(QLocale::Spanish, QLocale::Spain).toString(MAX_REGISTROS));
  }
  // Also reached for a regular file within the record limit, since a file that is there but
  // unreadable is taken as lacking permission.
  return QStringLiteral("no hay permiso para leerlo");
}

// What each data file holds, as the user knows it.
QString queGuarda(int numero) {
  switch (numero) {
    case ARCH_APUESTAS:
      return QString::fromUtf8("las peñas");
    case ARCH_NUMEROS:
      return QStringLiteral("los sorteos");
    case ARCH_NUMS_INI:
      return QString::fromUtf8("la configuración");
    default:
      // Covers ARCH_WWW and any other number.
      return QStringLiteral("la última descarga de sorteos");
  }
}

}  // namespace

void avisopermiso() {
  plataforma::MsgBox(
      QString::fromUtf8("Para modificar el archivo necesita permiso de Administrador.\r\n"
                        "Cierre el programa y ejecútelo en modo Administrador y repita la operación.\r\n"
                        "(Encima del icono, botón derecho y elija \"Ejecutar como administrador\")"),
      plataforma::vbExclamation, QStringLiteral("Error de permiso"));
}

bool permiteCambios() {
  if (!estado().sololectura) return true;
  avisopermiso();
  return false;
}

bool permiteCambios(bool& yaAvisado) {
  if (!estado().sololectura) return true;
  if (!yaAvisado) {
    yaAvisado = true;
    avisopermiso();
  }
  return false;
}

bool datosSoloLectura() {
  const QString ruta = estado().ruta;
  // A folder that cannot be written is enough, even when every file in it can be.
  if (!plataforma::escribible(ruta)) return true;
  for (int numero : {ARCH_APUESTAS, ARCH_NUMEROS, ARCH_WWW, ARCH_NUMS_INI})
    if (plataforma::archivos().soloLectura(numero)) return true;
  // The report database is rewritten whenever a syndicate is shown.
  const QString informes = ruta + QStringLiteral("Bolvanta.mdb");
  return QFileInfo::exists(informes) && !plataforma::escribible(informes);
}

bool avisoescritura(const plataforma::Error& error, const QString& consecuencia) {
  QString texto, titulo;
  switch (error.numero()) {
    case plataforma::ERR_DISCO_LLENO:
      titulo = QStringLiteral("Disco lleno");
      texto = QString::fromUtf8(
          "No se ha podido guardar: no queda espacio en el disco.\r\n"
          "Los datos que ya tenía no han cambiado. Libere espacio en el disco para que el programa "
          "pueda guardar los cambios.");
      break;
    case plataforma::ERR_ES_DISPOSITIVO:
      titulo = QStringLiteral("Error de escritura");
      texto = QString::fromUtf8(
          "No se ha podido guardar: error al escribir en el disco.\r\n"
          "Los datos que ya tenía no han cambiado. Compruebe el disco y repita la operación.");
      break;
    case plataforma::ERR_ACCESO:
      break;
    default:
      return false;
  }
  // Inside a scope only the first failure is shown; outside any scope every failure is shown.
  if (abiertos > 0 && avisado) return true;
  avisado = true;
  // The consequence line is added only for errors 61 and 57. Error 75 leaves `texto` empty, so it
  // shows the bare permission message.
  if (!texto.isEmpty() && !consecuencia.isEmpty()) texto += QStringLiteral("\r\n") + consecuencia;
  if (texto.isEmpty())
    avisopermiso();
  else
    plataforma::MsgBox(texto, plataforma::vbExclamation, titulo);
  return true;
}

void avisocuentas(const plataforma::Error& error) {
  avisoescritura(error, QString::fromUtf8("Los aciertos de las peñas quedan como estaban y se contarán en la "
                                          "próxima comprobación."));
}

bool UnSoloAviso::huboAviso() const { return avisado; }

UnSoloAviso::UnSoloAviso(bool yaAvisado) {
  // Only the outermost scope sets the flag; nested scopes keep what it already holds.
  if (abiertos++ == 0) avisado = yaAvisado;
}

UnSoloAviso::~UnSoloAviso() {
  // Closing the last scope clears the flag, so the next start-up work tells again.
  if (--abiertos == 0) avisado = false;
}

void abreDatos(int numero, const QString& ruta, plataforma::Acceso acceso, int longitud,
               plataforma::Creacion creacion) {
  auto& a = plataforma::archivos();
  // A folder, a device or a pipe of that name is never opened: a pipe would wait for a writer and
  // a device could be read for ever.
  struct stat datos {};
  const bool existe = ::stat(QFile::encodeName(ruta).constData(), &datos) == 0;
  // A missing name tries the normal open, which may create the file. An existing one is opened
  // normally only when it is a regular file within the record limit.
  if (!existe || (S_ISREG(datos.st_mode) && !demasiadosRegistros(numero, datos.st_size))) {
    plataforma::sinErrores([&] { a.abre(numero, ruta, acceso, longitud, creacion); });
    // Done when the open succeeded or nothing exists at that name yet (for example, creation waits
    // for the first write). An existing file that failed to open falls through and is opened
    // empty.
    if (a.abierto(numero) || !QFileInfo::exists(ruta)) return;
  }
  plataforma::sinErrores([&] { a.abreSinDatos(numero, ruta, acceso, longitud); });
}

bool avisolectura() {
  QStringList lineas;
  for (int numero : {ARCH_APUESTAS, ARCH_NUMEROS, ARCH_NUMS_INI, ARCH_WWW}) {
    // Only files opened without data are named, in this fixed order.
    if (!plataforma::archivos().sinDatos(numero)) continue;
    const QString ruta = plataforma::archivos().ruta(numero);
    lineas << QString::fromUtf8("No se puede leer %1, el archivo de %2: %3.")
                  .arg(QFileInfo(ruta).fileName(), queGuarda(numero), motivoLectura(numero, ruta));
  }
  if (lineas.isEmpty()) return false;
  lineas << QString::fromUtf8(
      "El programa sigue sin esos datos y no cambiará ningún archivo hasta que se corrija y se "
      "vuelva a abrir.");
  plataforma::MsgBox(lineas.join(QStringLiteral("\r\n")), plataforma::vbExclamation,
                     QStringLiteral("Error de lectura"));
  return true;
}

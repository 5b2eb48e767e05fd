/*
 * Keeps every numbered file's whole content in memory, read once when it is opened, so that reads
 * of records, bytes and lines never touch the disk. Writes go to the disk first, by pwrite, and
 * then to the memory copy. The map abiertos_ owns one Abierto per number, holding the access mode,
 * the record length, the content, the read position and the flags. Each open and each write takes
 * a fresh value from a process-wide counter, so that derived data can be checked against
 * generacion. A missing file opened with Creacion::AlEscribir stays uncreated until its first
 * write, which creaEntero makes whole.
 */
#include "archivos.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

#include "error.h"
#include "reemplazo.h"
#include "texto.h"

namespace plataforma {

struct Archivos::Abierto {
  QFile archivo;
  Acceso acceso = Acceso::Aleatorio;
  // For byte access and text input the length is 1, so the record arithmetic doubles as plain byte
  // positions.
  qint64 longitud = 1;
  QByteArray datos;
  qint64 posicion = 0;  // next byte of text input or of a byte-access scan, 0-based
  bool fin = false;
  bool soloLectura = false;
  bool sinDatos = false;  // stands for a file that could not be read
  bool porCrear = false;  // missing, and created whole by its first write
  quint64 generacion = 0;
};

namespace {

// Writes at a position with one system call where QFile's seek, write and flush take three; the
// checks write records back by the ten thousand.
bool escribeEn(QFile& archivo, qint64 desde, const QByteArray& datos) {
  // When falloFijado gives a nonzero code for writes to this file, that code becomes errno and the
  // write fails without touching the disk.
  if ((errno = falloFijado(Operacion::Escritura, archivo.fileName())) != 0) return false;
  const int fd = archivo.handle();
  // A QFile without a descriptor falls back to seek, write and flush. errno is preset to EIO so
  // that a failure there still carries a code.
  if (fd < 0) {
    errno = EIO;
    return archivo.seek(desde) && archivo.write(datos) == datos.size() && archivo.flush();
  }
  qint64 hecho = 0;
  while (hecho < datos.size()) {
    // pwrite may write only part of the data, so the loop goes on from where it stopped. For
    // example, if 4096 of 8307 bytes are written, the next call starts at desde + 4096. A call
    // interrupted by a signal (EINTR) is repeated.
    const ssize_t n = ::pwrite(fd, datos.constData() + hecho, size_t(datos.size() - hecho), off_t(desde + hecho));
    if (n < 0 && errno == EINTR) continue;
    // A call that writes nothing without an error is taken as a full disk, so the loop cannot spin
    // forever.
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    hecho += n;
  }
  return true;
}

// The count starts at 1 and only grows, so 0 stays free to mean "not open".
quint64 nuevaGeneracion() {
  static quint64 ultima = 0;
  return ++ultima;
}

[[noreturn]] void falla(int numero, const QString& texto) { throw Error(numero, texto); }

}  // namespace

Archivos::Archivos() = default;
Archivos::~Archivos() = default;

Archivos& archivos() {
  static Archivos unico;
  return unico;
}

Archivos::Abierto& Archivos::de(int numero) const {
  auto it = abiertos_.find(numero);
  if (it == abiertos_.end())
    falla(ERR_NUMERO_ARCHIVO, QStringLiteral("Nombre o número de archivo incorrecto"));
  return *it->second;
}

void Archivos::abre(int numero, const QString& ruta, Acceso acceso, int longitud, Creacion creacion) {
  if (abiertos_.count(numero)) falla(ERR_YA_ABIERTO, QStringLiteral("El archivo ya está abierto"));
  if (acceso == Acceso::Aleatorio && longitud < 1)
    falla(ERR_NUMERO_ARCHIVO, QStringLiteral("Longitud de registro incorrecta"));
  auto a = std::make_unique<Abierto>();
  a->archivo.setFileName(ruta);
  a->acceso = acceso;
  a->longitud = acceso == Acceso::Aleatorio ? longitud : 1;
  // The missing file is not created here; datos stays empty, so the file reads as zero records
  // until its first write.
  if (acceso != Acceso::Entrada && creacion == Creacion::AlEscribir && !QFileInfo::exists(ruta)) {
    a->porCrear = true;
  } else if (acceso == Acceso::Entrada) {
    if (!QFileInfo::exists(ruta)) falla(ERR_NO_ENCONTRADO, QStringLiteral("No se encontró el archivo"));
    if (!a->archivo.open(QIODevice::ReadOnly))
      falla(ERR_ACCESO, QStringLiteral("Error de acceso a la ruta o el archivo"));
  } else if (!a->archivo.open(QIODevice::ReadWrite)) {
    // What is there can still be read; only a missing file that cannot be created is an error.
    if (!QFileInfo(ruta).isFile() || !a->archivo.open(QIODevice::ReadOnly))
      falla(ERR_ACCESO, QStringLiteral("Error de acceso a la ruta o el archivo"));
    a->soloLectura = true;
  }
  // The only read of the disk for this number; from here on every read is served from datos.
  if (!a->porCrear) a->datos = a->archivo.readAll();
  a->generacion = nuevaGeneracion();
  abiertos_[numero] = std::move(a);
}

void Archivos::abreSinDatos(int numero, const QString& ruta, Acceso acceso, int longitud) {
  if (abiertos_.count(numero)) falla(ERR_YA_ABIERTO, QStringLiteral("El archivo ya está abierto"));
  auto a = std::make_unique<Abierto>();
  a->archivo.setFileName(ruta);
  a->acceso = acceso;
  // A bad length falls back to 1 instead of failing, so that registros never divides by zero.
  a->longitud = acceso == Acceso::Aleatorio && longitud > 0 ? longitud : 1;
  a->soloLectura = true;
  a->sinDatos = true;
  a->generacion = nuevaGeneracion();
  abiertos_[numero] = std::move(a);
}

bool Archivos::sinDatos(int numero) const {
  auto it = abiertos_.find(numero);
  return it != abiertos_.end() && it->second->sinDatos;
}

bool Archivos::abierto(int numero) const { return abiertos_.count(numero) != 0; }

bool Archivos::soloLectura(int numero) const {
  auto it = abiertos_.find(numero);
  return it != abiertos_.end() && it->second->soloLectura;
}

QString Archivos::ruta(int numero) const { return de(numero).archivo.fileName(); }

void Archivos::cierra(int numero) { abiertos_.erase(numero); }

void Archivos::cierraTodos() { abiertos_.clear(); }

QByteArray Archivos::lee(int numero, qint64 registro) {
  const char* r = this->registro(numero, registro);
  const qint64 longitud = de(numero).longitud;
  return r ? QByteArray(r, longitud) : QByteArray(longitud, '\0');
}

const char* Archivos::registro(int numero, qint64 registro) {
  Abierto& a = de(numero);
  if (registro < 1) falla(63, QStringLiteral("Número de registro incorrecto"));
  // Past the last whole record, compared without overflowing for absurd record numbers.
  a.fin = registro > a.datos.size() / a.longitud;
  return a.fin ? nullptr : a.datos.constData() + (registro - 1) * a.longitud;
}

void Archivos::escribe(int numero, qint64 registro, const QByteArray& datos) {
  Abierto& a = de(numero);
  if (registro < 1) falla(63, QStringLiteral("Número de registro incorrecto"));
  // The data is cut or padded with zeros to exactly one record. Record 3 of 32 bytes then goes to
  // byte position (3-1)*32+1 = 65.
  QByteArray r = datos.left(a.longitud);
  if (r.size() < a.longitud) r.append(QByteArray(a.longitud - r.size(), '\0'));
  escribeBytes(numero, (registro - 1) * a.longitud + 1, r);
}

bool Archivos::fin(int numero) const {
  const Abierto& a = de(numero);
  // For text input the end is judged by the read position; for the other modes, by the flag that
  // the last read set.
  if (a.acceso == Acceso::Entrada) return a.posicion >= a.datos.size();
  return a.fin;
}

qint64 Archivos::longitud(int numero) const { return de(numero).datos.size(); }

qint64 Archivos::registros(int numero) const {
  const Abierto& a = de(numero);
  return a.datos.size() / a.longitud;
}

QByteArray Archivos::leeBytes(int numero, qint64 posicion, qint64 cuantos) {
  Abierto& a = de(numero);
  if (posicion < 1) falla(63, QStringLiteral("Número de registro incorrecto"));
  // mid gives a short or empty array past the end. The missing bytes come back as zeros, with fin
  // set.
  QByteArray r = a.datos.mid(posicion - 1, cuantos);
  a.fin = r.size() < cuantos;
  if (a.fin) r.append(QByteArray(cuantos - r.size(), '\0'));
  return r;
}

void Archivos::escribeBytes(int numero, qint64 posicion, const QByteArray& datos) {
  Abierto& a = de(numero);
  if (a.acceso == Acceso::Entrada)
    falla(54, QStringLiteral("Modo de archivo incorrecto"));
  if (posicion < 1) falla(63, QStringLiteral("Número de registro incorrecto"));
  if (a.soloLectura) falla(ERR_ACCESO, QStringLiteral("Error de acceso a la ruta o el archivo"));
  const qint64 desde = posicion - 1;
  const qint64 antes = a.datos.size();
  if (a.porCrear) {
    creaEntero(a, desde, datos);
    return;
  }
  // The argument is how much the file grows by; it is zero or negative when the write stays inside
  // the current length.
  reservaEspacio(desde + datos.size() - antes);
  // Even a write that fails half-way may have changed the file.
  a.generacion = nuevaGeneracion();
  // The disk first: a failed write leaves the memory copy as the file still is, and a file that
  // was growing goes back to its length, so that no part of a record stays at its end.
  const auto fallo = [&] {
    const int codigo = errno;
    // The file is cut back only if this write would have made it longer. The result of ftruncate
    // is ignored, because the write is reported as failed either way.
    if (a.archivo.handle() >= 0 && desde + datos.size() > antes) (void)::ftruncate(a.archivo.handle(), antes);
    falloEscritura(codigo);
  };
  // A write that starts past the end first fills the gap on the disk with zeros, from the old end
  // up to desde.
  if (desde > antes) {
    const QByteArray hueco(desde - antes, '\0');
    if (!escribeEn(a.archivo, antes, hueco)) fallo();
  }
  if (!escribeEn(a.archivo, desde, datos)) fallo();
  if (desde + datos.size() > a.datos.size()) a.datos.resize(desde + datos.size());
  std::copy(datos.begin(), datos.end(), a.datos.begin() + desde);
}

// The file's first write makes it whole or not at all, by way of a temporary file of its own name
// ending in ".tmp".
void Archivos::creaEntero(Abierto& a, qint64 desde, const QByteArray& datos) {
  const QFileInfo info(a.archivo.fileName());
  // datos is empty here, so leftJustified gives desde zeros. For example, a first write of 32
  // bytes at position 65 makes a 96-byte file: 64 zeros, then the record.
  QByteArray nuevo = a.datos.leftJustified(desde, '\0') + datos;
  a.generacion = nuevaGeneracion();
  // The temporary name drops only the last suffix, so "nums.ini" goes by way of "nums.tmp".
  reemplazaArchivo(info.filePath(), info.path() + QStringLiteral("/") + info.completeBaseName() + QStringLiteral(".tmp"),
                   nuevo);
  a.datos = std::move(nuevo);
  a.porCrear = false;
  // The file now exists and is reopened read-write, so that later writes take the pwrite path. If
  // that fails, the number turns read-only; the memory already matches what was written to the
  // disk.
  if (!a.archivo.open(QIODevice::ReadWrite)) {
    a.soloLectura = true;
    falla(ERR_ACCESO, QStringLiteral("Error de acceso a la ruta o el archivo"));
  }
}

const QByteArray& Archivos::contenido(int numero) const { return de(numero).datos; }

quint64 Archivos::generacion(int numero) const {
  auto it = abiertos_.find(numero);
  return it == abiertos_.end() ? 0 : it->second->generacion;
}

QString Archivos::leeLinea(int numero) {
  Abierto& a = de(numero);
  if (a.posicion >= a.datos.size())
    falla(ERR_FIN_ARCHIVO, QStringLiteral("Se ha sobrepasado el final del archivo"));
  const char* p = a.datos.constData();
  const qint64 n = a.datos.size();
  qint64 i = a.posicion;
  while (i < n && p[i] != '\r' && p[i] != '\n') ++i;
  QString linea = deAnsi(a.datos.mid(a.posicion, i - a.posicion));
  // A CR LF pair ends one line; a lone CR or LF ends one line too. For example, with "a\r\nb" the
  // first line is "a" and the next read starts at byte 3.
  if (i < n) i += (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
  a.posicion = i;
  return linea;
}

void Archivos::posiciona(int numero, qint64 posicion) {
  Abierto& a = de(numero);
  // Converts to the 0-based position; any position below 1 means the start. It also clears fin, so
  // the next read judges the end afresh.
  a.posicion = std::max<qint64>(0, posicion - 1);
  a.fin = false;
}

qint64 Archivos::posicion(int numero) const { return de(numero).posicion + 1; }

qint64 longitudArchivo(const QString& ruta) {
  QFileInfo info(ruta);
  if (!info.exists() || !info.isFile())
    throw Error(ERR_NO_ENCONTRADO, QStringLiteral("No se encontró el archivo"));
  return info.size();
}

void borraArchivo(const QString& ruta) {
  if (!QFileInfo::exists(ruta))
    throw Error(ERR_NO_ENCONTRADO, QStringLiteral("No se encontró el archivo"));
  if (!QFile::remove(ruta))
    throw Error(ERR_ACCESO, QStringLiteral("Error de acceso a la ruta o el archivo"));
}

bool escribible(const QString& ruta) {
  // Creating or removing an entry in a folder needs both write and search permission on that
  // folder.
  const int modo = QFileInfo(ruta).isDir() ? W_OK | X_OK : W_OK;
  return ::access(QFile::encodeName(ruta).constData(), modo) == 0;
}

}  // namespace plataforma

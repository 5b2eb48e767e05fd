#include "reemplazo.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "error.h"

namespace plataforma {

namespace {

std::function<void()>& antesDeRenombrar() {
  static std::function<void()> paso;
  return paso;
}

[[noreturn]] void sinAcceso() {
  throw Error(ERR_ACCESO, QStringLiteral("Error de acceso a la ruta o el archivo"));
}

QByteArray nativo(const QString& ruta) { return QFile::encodeName(ruta); }

// Writes what the system holds of a file or folder onto the disk.
bool aDisco(const QString& ruta, int banderas) {
  const int fd = ::open(nativo(ruta).constData(), banderas | O_CLOEXEC);
  if (fd < 0) return false;
  const bool bien = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
  ::close(fd);
  return bien;
}

qint64& espacioLibre() {
  static qint64 bytes = -1;
  return bytes;
}

struct Fallo {
  Operacion operacion = Operacion::Escritura;
  int codigo = 0;
  QString archivo;
};

Fallo& falloDePrueba() {
  static Fallo fallo;
  return fallo;
}

// A data file that could not be written: a refused access (or a name the file cannot take, such as
// a folder's) is the access error, a full disk is a full disk, and anything else, an I/O error
// above all, is a failed write; never the one for the other.
[[noreturn]] void falloDatos(int codigo) {
  switch (codigo) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
      sinAcceso();
    default:
      falloEscritura(codigo);
  }
}

// What the disk holds of a file reaches it, or the reason why not (errno).
bool sincroniza(int fd, const QString& nombre) {
  if ((errno = falloFijado(Operacion::Sincronizacion, nombre)) != 0) return false;
  return ::fsync(fd) == 0;
}

// Closes the file, or says why what it held did not all reach the disk (errno).
bool cierra(int fd, const QString& nombre) {
  if (::close(fd) != 0) return false;
  errno = falloFijado(Operacion::Cierre, nombre);
  return errno == 0;
}

// Every byte, or the reason why not. The space left for tests counts down as a disk fills up.
void escribeTodo(int fd, const QByteArray& contenido, const QString& nombre) {
  if (const int codigo = falloFijado(Operacion::Escritura, nombre)) falloEscritura(codigo);
  qint64 hecho = 0;
  while (hecho < contenido.size()) {
    size_t pedido = size_t(contenido.size() - hecho);
    qint64& libre = espacioLibre();
    if (libre >= 0) {
      if (libre == 0) falloEscritura(ENOSPC);
      pedido = std::min<size_t>(pedido, size_t(libre));
    }
    const ssize_t n = ::write(fd, contenido.constData() + hecho, pedido);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) falloEscritura(errno);
    if (n == 0) falloEscritura(ENOSPC);
    if (libre >= 0) libre -= n;
    hecho += n;
  }
}

// The temporary file `temporal` holding `contenido` on disk, for the file `destino`. A full disk may
// have no room even for the new name.
void escribeEntero(const QString& temporal, const QString& destino, const QByteArray& contenido, mode_t permisos) {
  int fd = -1;
  if ((errno = falloFijado(Operacion::Apertura, destino)) == 0)
    fd = ::open(nativo(temporal).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, permisos);
  if (fd < 0) falloDatos(errno);
  try {
    escribeTodo(fd, contenido, destino);
    // Written is not yet on disk: a full disk or a failing device may still say no here.
    if (!sincroniza(fd, destino)) falloEscritura(errno);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (!cierra(fd, destino)) falloEscritura(errno);
}

// The file a document chosen by its name is written to: a symbolic link leads to the file it names
// (which may not exist yet), so that the link stays and its file gets the document.
QString finalDe(const QString& destino) {
  QByteArray ruta = nativo(QFileInfo(destino).absoluteFilePath());
  for (int saltos = 0;; ++saltos) {
    struct stat datos {};
    if (::lstat(ruta.constData(), &datos) != 0 || !S_ISLNK(datos.st_mode)) return QFile::decodeName(ruta);
    if (saltos == 40) falloEscritura(ELOOP);
    QByteArray destinoEnlace(PATH_MAX, '\0');
    const ssize_t n = ::readlink(ruta.constData(), destinoEnlace.data(), size_t(destinoEnlace.size()));
    if (n < 0) falloEscritura(errno);
    destinoEnlace.truncate(n);
    if (!destinoEnlace.startsWith('/')) destinoEnlace = ruta.left(ruta.lastIndexOf('/') + 1) + destinoEnlace;
    ruta = destinoEnlace;
  }
}

}  // namespace

void falloEscritura(int codigo) {
  QString motivo;
  int numero = ERR_ES_DISPOSITIVO;
  switch (codigo) {
    case ENOSPC:
    case EDQUOT:
      numero = ERR_DISCO_LLENO;
      motivo = QStringLiteral("no queda espacio en el disco");
      break;
    case ENOENT:
    case ENOTDIR:
      numero = ERR_ACCESO;
      motivo = QStringLiteral("la carpeta del documento no existe");
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      numero = ERR_ACCESO;
      motivo = QStringLiteral("no se puede escribir en la carpeta del documento");
      break;
    case EISDIR:
      numero = ERR_ACCESO;
      motivo = QStringLiteral("el documento elegido es una carpeta");
      break;
    case ELOOP:
      numero = ERR_ACCESO;
      motivo = QStringLiteral("el enlace del documento no lleva a ningún archivo");
      break;
    default:
      motivo = QStringLiteral("error al escribir en el disco");
  }
  throw Error(numero, motivo);
}

qint64 espacioLibreFijado() { return espacioLibre(); }

void reservaEspacio(qint64 bytes) {
  qint64& libre = espacioLibre();
  if (libre < 0 || bytes <= 0) return;
  if (bytes > libre) falloEscritura(ENOSPC);
  libre -= bytes;
}

void fijaFallo(Operacion operacion, int codigo, const QString& archivo) {
  falloDePrueba() = Fallo{operacion, codigo, archivo};
}

int falloFijado(Operacion operacion, const QString& ruta) {
  const Fallo& f = falloDePrueba();
  if (f.codigo == 0 || f.operacion != operacion) return 0;
  return f.archivo.isEmpty() || f.archivo == QFileInfo(ruta).fileName() ? f.codigo : 0;
}

void guardaDocumento(const QString& destino, const QByteArray& contenido) {
  const QFileInfo final(finalDe(destino));
  // The permissions the document keeps or gets: the creation mask is read by setting it back at once.
  mode_t permisos = 0;
  struct stat datos {};
  if (::stat(nativo(final.absoluteFilePath()).constData(), &datos) == 0) {
    if (!S_ISREG(datos.st_mode)) falloEscritura(EISDIR);
    // The rename would need only the folder: a file the user protected is refused here. Root may
    // write anything, so a file without any write permission counts as protected for root too.
    if (::access(nativo(final.absoluteFilePath()).constData(), W_OK) != 0 || (datos.st_mode & 0222) == 0)
      throw Error(ERR_ACCESO, QStringLiteral("el archivo está protegido contra escritura"));
    permisos = datos.st_mode & 07777;
  } else {
    const mode_t mascara = ::umask(022);
    ::umask(mascara);
    permisos = 0666 & ~mascara;
  }
  QByteArray plantilla = nativo(final.absolutePath() + QStringLiteral("/.") + final.fileName() +
                                QStringLiteral(".XXXXXX"));
  const QString nombre = final.absoluteFilePath();
  const int fd = (errno = falloFijado(Operacion::Apertura, nombre)) ? -1 : ::mkostemp(plantilla.data(), O_CLOEXEC);
  if (fd < 0) falloEscritura(errno);
  bool abierto = true;
  try {
    escribeTodo(fd, contenido, nombre);
    // The mode before the sync, so that it reaches the disk with the data.
    if (::fchmod(fd, permisos) != 0) falloEscritura(errno);
    // Written is not yet on disk: a full disk or a failing device may still say no here.
    if (!sincroniza(fd, nombre)) falloEscritura(errno);
    abierto = false;
    if (!cierra(fd, nombre)) falloEscritura(errno);
  } catch (...) {
    if (abierto) ::close(fd);
    ::unlink(plantilla.constData());
    throw;
  }
  if ((errno = falloFijado(Operacion::Renombrado, nombre)) != 0 ||
      ::rename(plantilla.constData(), nativo(nombre).constData()) != 0) {
    const int codigo = errno;
    ::unlink(plantilla.constData());
    falloEscritura(codigo);
  }
  aDisco(final.absolutePath(), O_RDONLY | O_DIRECTORY);
}

void fijaEspacioLibre(qint64 bytes) { espacioLibre() = bytes; }

void reemplazaArchivo(const QString& destino, const QString& temporal, const QByteArray& contenido) {
  const QFileInfo original(destino);
  mode_t permisos = 0644;
  if (original.exists()) {
    // A data file the user marked read-only stays as it is.
    if (::access(nativo(destino).constData(), W_OK) != 0) sinAcceso();
    struct stat datos {};
    if (::stat(nativo(destino).constData(), &datos) == 0) permisos = datos.st_mode & 07777;
  }
  try {
    // A leftover of an interrupted rewrite may be read-only; it is only a copy.
    ::unlink(nativo(temporal).constData());
    escribeEntero(temporal, destino, contenido, permisos);
    // The creation mask may have narrowed them.
    ::chmod(nativo(temporal).constData(), permisos);
    if (antesDeRenombrar()) antesDeRenombrar()();
    if ((errno = falloFijado(Operacion::Renombrado, destino)) != 0 ||
        ::rename(nativo(temporal).constData(), nativo(destino).constData()) != 0)
      falloDatos(errno);
  } catch (...) {
    QFile::remove(temporal);
    throw;
  }
  // The rename itself reaches the disk with the folder; the data are safe either way.
  aDisco(original.absolutePath(), O_RDONLY | O_DIRECTORY);
}

void fijaAntesDeRenombrar(std::function<void()> paso) { antesDeRenombrar() = std::move(paso); }

}  // namespace plataforma

// A fresh start-up (the main window loaded and shown) with as many syndicates as the program can
// count, 32,766 of ten simple bets, over ten years of draws. The syndicates were created before the
// newest draw only, with every play-day choice, so the start-up check counts that draw into them and
// the played-draws count meets a long history that hardly any syndicate plays.
// The same start-up with half the syndicates comes first: linear growth doubles the time.
// Last, a damaged syndicates file of 2 GB, refused without being read.
// The last line reads: penas <n> segundos <s> segundos_mitad <s for n/2> peak_rss_mb <MB>
// apuestas_2gb_segundos <s>.
#include "comun.h"
#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "data/estado.h"
#include "data/registros.h"
#include "plataforma/archivos.h"
#include "plataforma/fechas.h"
#include "plataforma/msgbox.h"
#include "plataforma/sistema.h"
#include "ui/Principal.h"

namespace {

const char* const DIAS[] = {"Jueves", "Sábado", "Jueves y Sábado", "Lunes", "Todos (L+J+S)"};

// Draws on Mondays, Thursdays and Saturdays up to `ultimo`, oldest first.
QByteArray sorteos(int cuantos, const QDate& ultimo) {
  std::mt19937 azar(1985);
  std::vector<QByteArray> registros;
  for (QDate dia = ultimo; int(registros.size()) < cuantos; dia = dia.addDays(-1)) {
    const int semana = dia.dayOfWeek();
    if (semana != 1 && semana != 4 && semana != 6) continue;
    registros.push_back(sorteoAlAzar(azar, dia).codifica());
  }
  QByteArray todo;
  for (auto r = registros.rbegin(); r != registros.rend(); ++r) todo += *r;
  return todo;
}

QByteArray penas(int cuantas, const QDate& creacion) {
  std::mt19937 azar(2024);
  QByteArray todo;
  todo.reserve(qint64(cuantas) * Pena::LONGITUD);
  for (int j = 0; j < cuantas; ++j) {
    Pena p;
    p.nombre = QStringLiteral("PENA %1").arg(j + 1);
    p.dias = QString::fromUtf8(DIAS[j % 5]);
    p.fechacreacion = plataforma::oleDe(creacion);
    p.tipo = 10;
    for (int b = 1; b <= 10; ++b)
      for (int k = 1; k <= 6; ++k) p.apuestas[b][k] = qint16(1 + (azar() % 49));
    todo += p.codifica();
  }
  return todo;
}

void escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(bytes);
}

// Seconds from the creation of the main window until it has been shown, on a fresh program folder.
double arranque(const QString& carpeta, int numPenas, const QByteArray& numeros, const QDate& ultimo) {
  escribe(carpeta + "/numeros.dat", numeros);
  escribe(carpeta + "/apuestas.dat", penas(numPenas, ultimo.addDays(-1)));
  for (const char* resto : {"nums.ini", "www.txt"}) QFile::remove(carpeta + "/" + resto);
  const auto antes = std::chrono::steady_clock::now();
  Principal& p = principal();
  p.Form_Load();
  p.Form_Activate();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - antes).count();
  if (estado().numpenas != numPenas + 1) {
    std::fprintf(stderr, "Se esperaban %d peñas y hay %d\n", numPenas, estado().numpenas - 1);
    std::exit(1);
  }
  descargaPrincipal();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  plataforma::archivos().cierraTodos();
  reiniciaEstado();
  return s;
}

// Seconds until the main window shows over a damaged syndicates file of 2 GB of zeros, which
// start-up refuses with one box without reading it.
double danado(const QString& carpeta, const QByteArray& numeros) {
  escribe(carpeta + "/numeros.dat", numeros);
  escribe(carpeta + "/apuestas.dat", QByteArray());
  QFile(carpeta + "/apuestas.dat").resize(qint64(2) << 30);  // a hole: no disk taken
  for (const char* resto : {"nums.ini", "www.txt"}) QFile::remove(carpeta + "/" + resto);
  int cajas = 0;
  plataforma::fijaRespondedor([&](const plataforma::Caja& caja) -> int {
    if (caja.titulo != "Error de lectura") {
      std::fprintf(stderr, "Mensaje inesperado: %s: %s\n", qPrintable(caja.titulo), qPrintable(caja.texto));
      std::exit(1);
    }
    ++cajas;
    return plataforma::vbOK;
  });
  const auto antes = std::chrono::steady_clock::now();
  Principal& p = principal();
  p.Form_Load();
  p.Form_Activate();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - antes).count();
  if (cajas != 1 || estado().numpenas > 1 || QFileInfo(carpeta + "/apuestas.dat").size() != qint64(2) << 30) {
    std::fprintf(stderr, "El archivo dañado no se ha rechazado como se esperaba (%d cajas, %d peñas)\n", cajas,
                 estado().numpenas - 1);
    std::exit(1);
  }
  descargaPrincipal();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  plataforma::archivos().cierraTodos();
  reiniciaEstado();
  QFile::remove(carpeta + "/apuestas.dat");
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool corto = modoCorto(argc, argv);
  QApplication app(argc, argv);
  const int numPenas = corto ? 2000 : MAX_REGISTROS;
  const QDate ultimo(2025, 3, 8);
  const QByteArray numeros = sorteos(corto ? 150 : 1560, ultimo);

  QTemporaryDir carpeta;
  if (!copiaArchivosPrograma(carpeta.path())) return 1;
  plataforma::fijaCarpetaPrograma(carpeta.path());
  // The day after the newest draw: no news is fetched.
  plataforma::fijaReloj(QDateTime(ultimo.addDays(1), QTime(10, 0)));
  // A box would wait for a click that never comes: the benchmark stops and says which box it was.
  plataforma::fijaRespondedor([](const plataforma::Caja& caja) -> int {
    std::fprintf(stderr, "Mensaje inesperado: %s: %s\n", qPrintable(caja.titulo), qPrintable(caja.texto));
    std::exit(1);
  });
  // What a process pays once (fonts, the report database's driver) is paid before the times.
  arranque(carpeta.path(), 10, numeros, ultimo);
  const double mitad = arranque(carpeta.path(), numPenas / 2, numeros, ultimo);
  const double entera = arranque(carpeta.path(), numPenas, numeros, ultimo);
  const double rechazo = danado(carpeta.path(), numeros);
  std::printf("penas %d segundos %.2f segundos_mitad %.2f peak_rss_mb %.0f apuestas_2gb_segundos %.2f\n", numPenas,
              entera, mitad, picoMegas(), rechazo);
  std::fflush(stdout);
  plataforma::fijaCarpetaPrograma(QString());
  return 0;
}

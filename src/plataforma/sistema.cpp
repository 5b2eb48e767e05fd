#include "sistema.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace plataforma {

namespace {
QString carpetaFijada;

// A browser started by the opener may keep it running until the browser is closed: past this
// wait the address stands as taken.
constexpr int ESPERA_ABRIDOR_MS = 4000;
}  // namespace

QString carpetaPrograma() {
  if (!carpetaFijada.isEmpty()) return carpetaFijada;
  return QCoreApplication::applicationDirPath();
}

void fijaCarpetaPrograma(const QString& carpeta) { carpetaFijada = carpeta; }

Apertura abreConAbridor(const QString& argumento) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const QString programa = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (programa.isEmpty()) return Apertura::SinAbridor;
  // No parent: a browser the opener still runs when the wait ends outlives this program's windows.
  // Its lines go nowhere, so that no pipe of this program closes under it either.
  auto* proceso = new QProcess;
  proceso->setProgram(programa);
  proceso->setArguments({argumento});
  proceso->setStandardInputFile(QProcess::nullDevice());
  proceso->setStandardOutputFile(QProcess::nullDevice());
  proceso->setStandardErrorFile(QProcess::nullDevice());
  proceso->start();
  if (!proceso->waitForStarted()) {
    delete proceso;
    return Apertura::Fallida;
  }
  if (proceso->state() == QProcess::Running) {
    QEventLoop espera;
    QTimer tope;
    tope.setSingleShot(true);
    QObject::connect(&tope, &QTimer::timeout, &espera, &QEventLoop::quit);
    QObject::connect(proceso, &QProcess::finished, &espera, &QEventLoop::quit);
    tope.start(ESPERA_ABRIDOR_MS);
    espera.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (proceso->state() != QProcess::NotRunning) {
    QObject::connect(proceso, &QProcess::finished, proceso, &QObject::deleteLater);
    return Apertura::Abierta;
  }
  const bool bien = proceso->exitStatus() == QProcess::NormalExit && proceso->exitCode() == 0;
  delete proceso;
  return bien ? Apertura::Abierta : Apertura::Fallida;
#else
  Q_UNUSED(argumento);
  return Apertura::SinAbridor;
#endif
}

}  // namespace plataforma

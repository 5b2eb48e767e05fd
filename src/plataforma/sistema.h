#pragma once
// Where the program lives, and the desktop's own opener of addresses. Tests point the program at a
// folder of their own.
#include <QString>

namespace plataforma {

QString carpetaPrograma();
void fijaCarpetaPrograma(const QString& carpeta);

// What became of an address handed to the desktop's opener.
enum class Apertura {
  Abierta,     // the opener took it: it ended well, or is still busy with it after the wait
  Fallida,     // the opener ended with a failure (no browser or program for it, among others)
  SinAbridor,  // the system has no such opener; the caller asks the platform's own call instead
};

// Runs the desktop's opener (xdg-open) on an address or a local file and waits a few seconds for
// it, the windows repainted meanwhile and the user's input held back: only its answer tells
// whether a browser took the address. What it writes is for nobody; the user is told in words by
// the caller.
Apertura abreConAbridor(const QString& argumento);

}  // namespace plataforma

#pragma once
// Texts as the data files hold them: single-byte Windows-1252, fixed length, padded with blanks.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plataforma {

// Characters with no Windows-1252 code become '?'.
QByteArray aAnsi(const QString& texto);
QString deAnsi(const QByteArray& bytes);

// The text in composed form (NFC): a letter and the accent or tilde typed or pasted after it as a
// separate mark become the one character Windows-1252 holds.
QString compuesto(const QString& texto);

// Capitals as Windows-1252 has them: a letter is raised only when its capital is in the set too
// (ÿ to Ÿ, š to Š), so that µ or ß stay what was typed instead of turning into a letter the file
// cannot hold.
QString mayusculasAnsi(const QString& texto);

// The characters of the text that Windows-1252 has no code for, each once, in the order they
// first appear: an emoji is one character, a mark left without a letter to join is shown on a
// dotted circle and an invisible character by its code, so that the user can find each of them.
QStringList sinCodigoAnsi(const QString& texto);

// The text cut or padded with blanks to exactly n characters, as a fixed-length field holds it.
QString fijo(const QString& texto, int n);

// Blanks (spaces only) removed from both ends; NUL characters of a never-written field stay.
QString recorta(const QString& texto);

}  // namespace plataforma

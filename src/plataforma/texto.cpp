/*
 * Converts between Qt strings and the single-byte Windows-1252 form of the data files, and shapes
 * fixed-length fields. Bytes below 0x80 or from 0xA0 up are their own code points; only 0x80..0x9F
 * go through the altos table, in both directions, so each character the set holds comes back
 * unchanged from aAnsi then deAnsi. tieneCodigo builds on aByte to decide which characters
 * upper-casing keeps raised and which sinCodigoAnsi lists.
 */
#include "texto.h"

#include <array>

namespace plataforma {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five unassigned codes.
constexpr std::array<char16_t, 32> altos = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Works on one UTF-16 unit: U+20AC is found at index 0 of altos and gives byte 0x80, while a
// surrogate half gives '?'.
char aByte(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (altos[i] == u && u != 0) return static_cast<char>(0x80 + i);
  // The five unassigned codes decode to themselves, so they must encode back to themselves.
  if (u >= 0x80 && u < 0xA0 && altos[u - 0x80] == 0) return static_cast<char>(u);
  return '?';
}

bool tieneCodigo(char32_t u) {
  // Any character beyond the basic plane needs two units and never fits in one byte.
  if (u > 0xFFFF) return false;
  const QChar c(static_cast<char16_t>(u));
  // '?' is the failure mark of aByte, so a real question mark is counted apart.
  return aByte(c) != '?' || c == QLatin1Char('?');
}

}  // namespace

QString compuesto(const QString& texto) { return texto.normalized(QString::NormalizationForm_C); }

QString mayusculasAnsi(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (const char32_t u : texto.toUcs4()) {
    const char32_t mayuscula = QChar::toUpper(u);
    // A capital without a code keeps the typed letter: µ (0xB5) raises to U+039C, which the set
    // lacks, so µ stays.
    r += QString::fromUcs4(tieneCodigo(mayuscula) ? &mayuscula : &u, 1);
  }
  return r;
}

QStringList sinCodigoAnsi(const QString& texto) {
  QStringList r;
  for (const char32_t u : texto.toUcs4()) {
    if (tieneCodigo(u)) continue;
    QString visto;
    if (QChar::isMark(u))
      visto = QChar(0x25CC) + QString::fromUcs4(&u, 1);
    else if (QChar::isPrint(u) && !QChar::isSpace(u))
      visto = QString::fromUcs4(&u, 1);
    else
      visto = QStringLiteral("U+%1").arg(static_cast<uint>(u), 4, 16, QLatin1Char('0')).toUpper();
    if (!r.contains(visto)) r << visto;
  }
  return r;
}

QByteArray aAnsi(const QString& texto) {
  // One byte per UTF-16 unit, so an emoji becomes two '?' bytes.
  QByteArray r(texto.size(), '\0');
  for (int i = 0; i < texto.size(); ++i) r[i] = aByte(texto[i]);
  return r;
}

QString deAnsi(const QByteArray& bytes) {
  QString r(bytes.size(), QChar());
  for (int i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    char16_t u = b;
    // An unassigned byte such as 0x81 stays U+0081, matching aByte.
    if (b >= 0x80 && b < 0xA0) u = altos[b - 0x80] ? altos[b - 0x80] : b;
    r[i] = QChar(u);
  }
  return r;
}

QString fijo(const QString& texto, int n) {
  if (texto.size() >= n) return texto.left(n);
  return texto + QString(n - texto.size(), QLatin1Char(' '));
}

QString recorta(const QString& texto) {
  qsizetype a = 0, b = texto.size();
  while (a < b && texto[a] == QLatin1Char(' ')) ++a;
  while (b > a && texto[b - 1] == QLatin1Char(' ')) --b;
  return texto.mid(a, b - a);
}

}  // namespace plataforma

#include "checking/recorrido.h"

#include <algorithm>

#include "checking/cuenta.h"
#include "checking/premios.h"
#include "data/ayudas.h"
#include "data/estado.h"
#include "plataforma/archivos.h"
#include "plataforma/error.h"
#include "plataforma/fechas.h"

namespace comprobacion {

namespace {

std::function<void()>& trasEscribir() {
  static std::function<void()> paso;
  return paso;
}

}  // namespace

void fijaTrasEscribir(std::function<void()> paso) { trasEscribir() = std::move(paso); }

const Sorteo& Jugada::sorteo() const { return recorrido_.sorteo_; }
bool Jugada::real() const { return recorrido_.real_; }
Pena& Jugada::propia() { return recorrido_.propia(); }

const QString& Jugada::lineaFecha() const {
  QString& linea = recorrido_.lineaFecha_;
  if (linea.isEmpty()) linea = premios::lineaFecha(recorrido_.sorteo_.fecha);
  return linea;
}

Recorrido::Recorrido(Sorteo& sorteo, const Eleccion& eleccion)
    : sorteo_(sorteo), eleccion_(eleccion), hoy_(plataforma::oleDe(plataforma::hoy())) {}

void Recorrido::recorre(int N, const Pasos& pasos) {
  Estado& e = estado();
  if (e.numsorteos <= 1) return;
  // The newest draws by date, as the panel names the newest, whatever order the file keeps them in;
  // never more than are stored.
  plataforma::sinErrores([&] { recientes_ = sorteosRecientes(); });
  const size_t n = std::min(size_t(std::max(N, 0)), recientes_.size());
  for (size_t k = 0; k < n; ++k) {
    if (pasos.nuevoSorteo) pasos.nuevoSorteo();
    sorteo_ = recientes_[k].sorteo;
    // A damaged record is listed as it stands, but counted nowhere, and its date moves no syndicate.
    real_ = sorteoReal(sorteo_);
    dia_ = diasemana(sorteo_.fecha);
    lineaFecha_.clear();
    penas(int(recientes_[k].registro), k + 1 == n, pasos);
  }
  // penaactual ends as the record read last, as after reading every record into it.
  if (ultimaLeida_ != 0 && !copiada_) plataforma::sinErrores([&] { e.penaactual = leePena(ultimaLeida_); });
}

// The syndicates of one draw, in record order.
void Recorrido::penas(int i, bool ultimoSorteo, const Pasos& pasos) {
  Estado& e = estado();
  for (int j = 1; j <= e.numpenas - 1; ++j) {
    try {
      leida_ = &leePena(j);
    } catch (const plataforma::Error&) {
      continue;  // the file is not open: nothing to check, nothing to write
    }
    ultimaLeida_ = j;
    copiada_ = false;
    // A record past the end of the file is no syndicate; writing its date back would add one.
    if (plataforma::archivos().fin(ARCH_APUESTAS)) continue;
    const Pena& p = *leida_;
    if (!elige(p, pasos)) continue;
    if (pasos.elegida) pasos.elegida(j);

    if (juega(p)) {
      Jugada jugada(*this, i, j, p);
      pasos.juega(jugada);
    }
    if (ultimoSorteo) cuenta(j, p, pasos);
  }
}

// The syndicate's counters and its date counted move together, in one write: a check cut at any
// point leaves each syndicate counted whole or untouched. Read-only data keeps them as they stand;
// those draws are counted once the data can be written.
void Recorrido::cuenta(qint64 j, const Pena& p, const Pasos& pasos) {
  Estado& e = estado();
  if (e.sololectura) return;
  if (!sorteos_) {
    // The draws the walk read, once for every syndicate: the same record of each date is listed
    // and counted.
    std::vector<Sorteo> guardados;
    for (const Guardado& g : recientes_) guardados.push_back(g.sorteo);
    sorteos_ = cuentas::porFecha(guardados);
  }
  const cuentas::Cuenta c = cuentas::pendientes(p, *sorteos_, hoy_);
  if (c == cuentas::cuentaDe(p)) return;
  Pena& propia = this->propia();
  propia.aciertos = c.aciertos;
  propia.fechacomprobado = c.fechacomprobado;
  try {
    escribePena(j, propia);
  } catch (const plataforma::Error& error) {
    // The record stays as the file holds it, its date counted with it.
    plataforma::sinErrores([&] { propia = leePena(j); });
    if (pasos.sinGuardar) pasos.sinGuardar(error);
  }
  if (trasEscribir()) trasEscribir()();
}

// The kind, then the name chosen in Combo2; a syndicate not chosen is not even dated.
bool Recorrido::elige(const Pena& p, const Pasos& pasos) const {
  if ((p.tipo > 500) != eleccion_.multiples) {
    if (pasos.otraClase) pasos.otraClase();
    return false;
  }
  return !eleccion_.una || p.nombre == eleccion_.nombre;
}

// Created by the draw's day (or "Histórico" ticked) and playing on its weekday.
bool Recorrido::juega(const Pena& p) const {
  return (eleccion_.historico || p.fechacreacion <= sorteo_.fecha) && ::juega(p.dias, dia_);
}

// The record is copied into penaactual only when it is to change.
Pena& Recorrido::propia() {
  Estado& e = estado();
  if (!copiada_) {
    e.penaactual = *leida_;
    copiada_ = true;
  }
  return e.penaactual;
}

}  // namespace comprobacion

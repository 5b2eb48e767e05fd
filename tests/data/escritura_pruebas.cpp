// Writes that cannot reach the disk: a disk with no room left (the program's own free-space limit,
// and a real small file system filled up where one can be mounted) and a disk failing at one step.
// Each write path says why, leaves every file as it was, and the program goes on.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "apoyo/cajas.h"
#include "apoyo/carpeta.h"
#include "apoyo/datos.h"
#include "apoyo/disco.h"
#include "apoyo/respuestas.h"
#include "apoyo/servidor.h"
#include "data/ajustes.h"
#include "data/estado.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogoarchivo.h"
#include "plataforma/fechas.h"
#include "plataforma/listview.h"
#include "plataforma/msgbox.h"
#include "plataforma/reemplazo.h"
#include "ui/Configurar.h"
#include "ui/Principal.h"

using plataforma::Respondedor;
using plataforma::vbNo;
using plataforma::vbYes;

namespace {

const QString LLENO = QString::fromUtf8("no queda espacio en el disco");
enum class Disco { Limite, Real, Fallo };
using plataforma::Operacion;
// What each kind of write meets: every step of a whole-file rewrite, the write of a record.
constexpr int ENTERO = 0b11111, REGISTRO = 1 << int(Operacion::Escritura);

// Every file of the folder with its bytes, hidden ones too, but for the disk's filler.
std::map<QString, QByteArray> contenido(const CarpetaPrograma& carpeta) {
  std::map<QString, QByteArray> r;
  for (const QString& n : QDir(carpeta.ruta()).entryList(QDir::Files | QDir::Hidden))
    if (n != DiscoLleno::RELLENO) r[n] = carpeta.lee(n);
  return r;
}

// Four draws and two syndicates that have counted them all (or all but the newest).
void datos(const CarpetaPrograma& carpeta, bool pendiente) {
  escribeSorteos(carpeta, {sorteoDe(QDate(2025, 3, 1)), sorteoDe(QDate(2025, 3, 3)), sorteoDe(QDate(2025, 3, 6)),
                           sorteoDe(QDate(2025, 3, 8))});
  std::vector<Pena> penas = {penaDe("PREMIADA", "Todos (L+J+S)", QDate(2025, 1, 2), {{1, 2, 3, 40, 41, 42}}),
                             penaDe("OTRA", "Lunes", QDate(2025, 1, 2), {{40, 41, 42, 43, 44, 45}})};
  for (Pena& p : penas) p.fechacomprobado = plataforma::oleDe(QDate(2025, 3, pendiente ? 6 : 8));
  escribePenas(carpeta, penas);
  carpeta.escribe("zun.pdf", "%PDF del sorteo anterior");
}

}  // namespace

// Each write path on a disk without room, or failing at one step: one message with the reason (never
// a success), every file as it was (no temporary file, the files start-up creates empty but never
// nums.ini), the program up with its data on screen, and a clean next start that counts every draw.
TEST(Escritura, AFullOrFailingDiskIsToldAndLeavesEveryFileWhole) {
  ServidorPrueba servidor;
  RedDePrueba red{servidor};
  Sorteo nuevo = sorteoDe(QDate(2025, 3, 10), {4, 5, 6, 10, 11, 12});
  nuevo.joker = 1234567;
  const QByteArray respuesta = respuestaServicio({nuevo});
  servidor.responde("/servicios/buscadorSorteos", respuesta);
  servidor.responde("/f/loterias/documentos/primitiva/escrutinios/ACTA_LAPR_120250310.pdf", "%PDF-1.4 nuevo");
  const auto descarga = [](Principal& p, Respondedor&) {
    p.Picture2_Click();
    p.Timer1_Timer();
    EXPECT_FALSE(p.Timer1->isActive());
  };
  struct Caso {
    const char* nombre;
    int fallos;  // the steps it meets (none for the report database)
    std::function<void(Principal&, Respondedor&)> accion;
    QByteArray ini = "sin cambios";  // nums.ini for a start on the full disk: null for none
    qint64 libre = 0;                // room left, for the program's own limit only
    const char* solo = nullptr;      // the one file that fails; a full disk does not stop it
    // What reaches the disk all the same; a null content is whatever the command writes.
    std::function<void(std::map<QString, QByteArray>&)> escrito = {};
    int progreso = 0;  // the disk fails only once the download's progress is this
  };
  const auto respuestaGuardada = [&](auto& m) { m["www.txt"] = formaGuardada(respuesta); };
  Configuracion ajustes;
  ajustes.precio = 1, ajustes.meses = 24, ajustes.direccionweb = QString(DIRECCION_WEB).leftJustified(60);
  const auto arranca = [](Principal& p, Respondedor&) { p.Form_Load(), p.Form_Activate(); };
  const auto importa = [](Principal& p, Respondedor&) {
    plataforma::fijaEleccionArchivo([](const auto&) { return estado().ruta + "otra/numeros.dat"; });
    p.Command8_Click();
    plataforma::fijaEleccionArchivo({});
  };
  const Caso casos[] = {
      {"arranque sin nums.ini", ENTERO, arranca, QByteArray()},
      {"arranque con nums.ini corto", ENTERO, arranca, QByteArray(40, '\0')},
      {"cuentas al arrancar", REGISTRO, arranca, ajustes.codifica(), 0, "apuestas.dat"},
      {"importación", ENTERO, importa},
      {"cuentas de la importación", REGISTRO, importa, "sin cambios", 0, "apuestas.dat",
       [](auto& m) { m["numeros.bak"] = m["numeros.dat"], m["numeros.dat"] += sorteoDe(QDate(2025, 3, 10)).codifica(); }},
      {"aciertos de las peñas", ENTERO,
       [](Principal& p, Respondedor& r) {
         r.agrega(vbNo);
         r.agrega(vbYes);
         p.Command5_Click();
       }},
      {"borrar todo", ENTERO,
       [](Principal& p, Respondedor& r) {
         r.agrega(vbYes);
         r.agrega(vbYes);
         p.Command5_Click();
       }},
      {"ajustes", REGISTRO,
       [](Principal&, Respondedor&) {
         Configurar& c = configurar();
         c.Form_Load();
         c.Text1->setText("2,5");
         c.Text2->setText("30");
       },
       "sin cambios", 0, "nums.ini"},  // in place: only a failing disk stops it
      {"borrar un sorteo", ENTERO,
       [](Principal& p, Respondedor& r) {
         r.agrega(vbYes);
         p.ListView3_ItemClick(1);
         EXPECT_EQ(p.ListView3->Count(), 4);
       }},
      {"borrar una peña", ENTERO,
       [](Principal& p, Respondedor& r) {
         estado().penaelegida = 1;
         r.agrega(vbYes);
         p.Command3_Click();
         EXPECT_EQ(p.ListView1->Count(), 2);
       }},
      {"www.txt", ENTERO, descarga},
      // Room for the answer, none for the draws: www.txt is the new answer, numeros.dat as it was.
      {"sorteos nuevos", REGISTRO, descarga, "sin cambios", formaGuardada(respuesta).size(), nullptr, respuestaGuardada},
      {"sorteos nuevos", REGISTRO, descarga, "sin cambios", 0, "numeros.dat", respuestaGuardada},
      {"cuentas de la descarga", REGISTRO, descarga, "sin cambios", 0, "apuestas.dat",
       [&](auto& m) { respuestaGuardada(m), m["numeros.dat"] += nuevo.codifica(), m["zun.pdf"] = "%PDF-1.4 nuevo"; }},
      // The draws stored and checked, then the document.
      {"zun.pdf", ENTERO, descarga, "sin cambios", 0, nullptr, {}, 4},
      {"ficha de la peña", 0,
       [](Principal& p, Respondedor&) {
         p.ListView1_ItemClick(2);
         // OTRA's details all the same: it played the one Monday draw.
         EXPECT_EQ(p.Label17->text(), "1");
       }},
      {"clasificación de los números", 0,
       [](Principal& p, Respondedor&) {
         p.Command9_Click();
         p.Slider2->setValue(6);
       }},
  };
  std::vector<std::pair<Operacion, int>> fallos;
  for (int o = 0; o <= int(Operacion::Cierre); ++o)
    for (int codigo : {EIO, ENOSPC, EDQUOT}) fallos.emplace_back(Operacion(o), codigo);
  for (Disco disco : {Disco::Limite, Disco::Real, Disco::Fallo}) {
    for (const Caso& caso : casos) for (size_t f = 0; f < (disco == Disco::Fallo ? fallos.size() : 1); ++f) {
      const auto [operacion, codigo] = fallos[f];
      if ((caso.libre && disco != Disco::Limite) || (disco == Disco::Fallo ? !(caso.fallos & (1 << int(operacion))) : caso.solo != nullptr))
        continue;
      SCOPED_TRACE(testing::Message() << caso.nombre << " " << int(disco) << " " << int(operacion) << " " << codigo);
      CarpetaPrograma carpeta;
      DiscoLleno lleno(carpeta, disco == Disco::Real);
      if (!lleno.listo()) {
        std::cout << "[ SKIPPED  ] no small file system can be mounted here\n";
        break;
      }
      plataforma::fijaReloj(QDateTime(QDate(2025, 3, 10), QTime(22, 0)));
      datos(carpeta, caso.solo && caso.ini != "sin cambios");
      QDir(carpeta.ruta()).mkdir("otra");
      carpeta.escribe("otra/numeros.dat", carpeta.lee("numeros.dat") + sorteoDe(QDate(2025, 3, 10)).codifica());
      Principal& p = principal();
      if (caso.ini == "sin cambios") {
        Respondedor arranque;
        p.Form_Load();
        // The deletion of single draws armed.
        arranque.agrega(vbNo);
        arranque.agrega(vbNo);
        p.Command5_Click();
      } else if (!caso.ini.isNull()) {
        carpeta.escribe("nums.ini", caso.ini);
      }
      auto antes = contenido(carpeta);
      Respondedor r;
      const auto falla = [&] {
        if (disco == Disco::Fallo)
          plataforma::fijaFallo(operacion, codigo, caso.solo);
        else
          lleno.llena();
      };
      const auto enProgreso = QObject::connect(p.ProgressBar1, &QProgressBar::valueChanged, [&](int valor) {
        if (valor == caso.progreso) antes = contenido(carpeta), falla();
      });
      if (!caso.progreso) falla();
      if (caso.libre) plataforma::fijaEspacioLibre(caso.libre);
      caso.accion(p, r);
      QObject::disconnect(enProgreso);
      plataforma::fijaFallo(operacion, 0);
      lleno.vacia();

      QStringList avisos;  // the questions aside, each box as its title and text
      for (const auto& c : r.cajas())
        if (c.estilo == plataforma::vbExclamation) avisos << c.titulo + ": " + c.texto;
      ASSERT_EQ(avisos.size(), 1) << avisos.join(" | ").toStdString();
      EXPECT_TRUE(avisos[0].startsWith(disco == Disco::Fallo && codigo == EIO
                                           ? "Error de escritura: No se ha podido guardar: error al escribir"
                                           : "Disco lleno: No se ha podido guardar: " + LLENO + "."))
          << avisos[0].toStdString();
      EXPECT_FALSE(r.cajas().back().texto.contains(QString::fromUtf8("éxito")));
      if (caso.escrito) caso.escrito(antes);
      if (disco == Disco::Fallo) antes["Bolvanta.mdb"] = {};  // the report database is no file of this layer
      for (const auto& [nombre, bytes] : contenido(carpeta)) {
        const QByteArray esperado = antes.count(nombre) ? antes.at(nombre) : QByteArray("");
        if (!esperado.isNull()) { EXPECT_EQ(bytes, esperado) << nombre.toStdString(); }
        EXPECT_TRUE(antes.count(nombre) || nombre != "nums.ini");
      }
      EXPECT_EQ(principalSiExiste(), &p);
      EXPECT_EQ(p.Label9[3]->text(), antes["numeros.dat"].size() == 4 * 32 ? QString::fromUtf8("Sábado, 8 de marzo del 2025")
                                                                            : "Lunes, 10 de marzo del 2025");
      // The status of a download that failed (no words, no progress), not of one that finished.
      if (caso.progreso) { EXPECT_EQ(p.Label6->text() + QString::number(p.ProgressBar1->value()), "0"); }
      EXPECT_EQ(p.ListView1->Count(), 2);
      // The next start: nothing to tell, the settings whole, every draw counted.
      descargaPrincipal(), reiniciaEstado(), plataforma::archivos().cierraTodos();
      Respondedor luego;
      principal().Form_Load();
      EXPECT_TRUE(luego.cajas().empty()) << luego.cajas()[0].texto.toStdString();
      EXPECT_EQ(carpeta.lee("nums.ini").size(), Configuracion::LONGITUD);
      for (const Pena& pena : penasDe(carpeta))
        EXPECT_EQ(pena.fechacomprobado, Sorteo::decodifica(carpeta.lee("numeros.dat").right(32)).fecha);
      plataforma::archivos().cierraTodos();
    }
  }
}

// With real boxes: the question is answered, and the full disk is told in a box of its own; the
// ranking slider tells it once.
TEST(Escritura, ARealBoxTellsAFullDiskAfterTheQuestion) {
  CarpetaPrograma carpeta;
  DiscoLleno lleno(carpeta, false);
  datos(carpeta, false);
  Principal& p = principal();
  {
    Respondedor quieto;
    p.Form_Load();
  }
  CajasReales cajas;
  estado().penaelegida = 2;
  lleno.llena();
  p.Command3_Click();
  ASSERT_EQ(cajas.textos().size(), 2);
  EXPECT_TRUE(cajas.textos()[0].startsWith(QString::fromUtf8("¿Seguro que quieres eliminar la Peña OTRA")));
  EXPECT_TRUE(cajas.textos()[1].contains(LLENO));
  EXPECT_EQ(p.ListView1->Count(), 2);
  // The ranking's box, once, from the slider: it names the report database it could not write.
  p.Command9_Click();
  p.Slider2->setValue(6);
  ASSERT_EQ(cajas.textos().size(), 3);
  EXPECT_TRUE(cajas.textos()[2].contains("Bolvanta.mdb: puede seguir")) << cajas.textos()[2].toStdString();
}

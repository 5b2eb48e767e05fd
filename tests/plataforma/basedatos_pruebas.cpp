// The report database as the program and its report layouts use it, on a copy of the Bolvanta.mdb
// the build makes.
#include "plataforma/basedatos.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "plataforma/error.h"
#include <sqlite3.h>

using namespace plataforma;

namespace {

// Tables that hold exactly one row in the shipped file; the schema test expects a count of 1 for
// these and 0 for every other table.
const QString TABLAS_DE_UNA_FILA[] = {QStringLiteral("Informe"), QStringLiteral("Sorteos"),
                                      QStringLiteral("Peña")};

// The error number a call throws, or 0.
int errorDe(const std::function<void()>& llamada) {
  // Only an Error is caught and turned into its number; any other exception leaves the call, so a
  // result of 0 means the call returned normally.
  try {
    llamada();
  } catch (const Error& e) {
    // Every Error thrown must carry a text; an empty one fails the test, but its number is still
    // returned.
    EXPECT_FALSE(e.descripcion().isEmpty());
    return e.numero();
  }
  return 0;
}

// Each test gets its own temporary directory with a fresh copy of the built file, so writes in one
// test never reach another test or the build's copy.
class BaseDatos : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    // The trailing slash matters because cadenaConexion appends the file name directly to the
    // folder, as the expected string for "/opt/bolvanta/" shows.
    ruta_ = carpeta_.path() + QLatin1Char('/');
    ASSERT_TRUE(QFile::copy(QStringLiteral(BOLVANTA_CARPETA_CONSTRUCCION "/Bolvanta.mdb"), mdb()));
    // Makes the copy readable and writable by its owner, whatever permissions the source file had,
    // so the tests can write to it.
    QFile::setPermissions(mdb(), QFile::ReadOwner | QFile::WriteOwner);
    // Opened for every test with the program's own password; tests that need a closed connection
    // close it themselves.
    cn_.Open(cadenaConexion(ruta_));
  }

  QString mdb() const { return ruta_ + QStringLiteral("Bolvanta.mdb"); }

  // A fresh connection and recordset, so that what is read back comes from the file.
  int filasEnArchivo(const QString& tabla) {
    Conexion otra;
    otra.Open(cadenaConexion(ruta_));
    Recordset rs;
    rs.Open(tabla, otra);
    // Counts the whole table, since no filter is given.
    return rs.RecordCount();
  }

  QTemporaryDir carpeta_;
  QString ruta_;
  Conexion cn_;
};

TEST_F(BaseDatos, SoloAbreConLaContrasenaDelPrograma) {
  cn_.Close();
  const QString origen = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + mdb();
  Conexion cn;
  EXPECT_EQ(errorDe([&] { cn.Open(origen); }), ERR_BD_PROVEEDOR);
  EXPECT_EQ(errorDe([&] { cn.Open(origen + QStringLiteral(";Jet OLEDB:Database Password=")); }),
            ERR_BD_PROVEEDOR);
  EXPECT_EQ(errorDe([&] { cn.Open(cadenaConexion(ruta_, QStringLiteral("quorvatensimblarkeq"))); }),
            ERR_BD_PROVEEDOR);
  EXPECT_FALSE(cn.abierta());

  // The program's own string, with the blank after the file name.
  EXPECT_EQ(cadenaConexion(QStringLiteral("/opt/bolvanta/")),
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/bolvanta/Bolvanta.mdb "
                           ";Jet OLEDB:Database Password=quorvatensimblarkeqo"));
  // With only a folder, cadenaConexion supplies the program's password, so this open must succeed.
  EXPECT_EQ(errorDe([&] { cn.Open(cadenaConexion(ruta_)); }), 0);
  EXPECT_TRUE(cn.abierta());
  // Keys in any case, blanks around names and values.
  EXPECT_EQ(errorDe([&] {
              // The Provider key is left out entirely here, so Open needs only the data source and
              // the password.
              cn.Open(QStringLiteral(" data source = %1 ; JET OLEDB:DATABASE PASSWORD = %2 ")
                          .arg(mdb(), QString::fromLatin1(CLAVE_BD)));
            }),
            0);

  // Without the password the shipped file must be unreadable, or it was never keyed.
  QFile archivo(mdb());
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // An unencrypted SQLite file begins with this header; a keyed file must not show it in its first
  // bytes.
  EXPECT_FALSE(archivo.read(16).startsWith("SQLite format 3"));
}

TEST_F(BaseDatos, NuncaCreaUnaBaseDeDatosQueFalta) {
  // A folder that does not exist, so the file cannot be there.
  const QString otraCarpeta = ruta_ + QStringLiteral("sin/");
  Conexion cn;
  EXPECT_EQ(errorDe([&] { cn.Open(cadenaConexion(otraCarpeta)); }), ERR_BD_PROVEEDOR);
  ASSERT_TRUE(QFile::remove(mdb()));
  EXPECT_EQ(errorDe([&] { cn.Open(cadenaConexion(ruta_)); }), ERR_BD_PROVEEDOR);
  // The failed Open must not have created the file it was asked for.
  EXPECT_FALSE(QFile::exists(mdb()));
  // An empty file would pass for an empty database whatever the password.
  QFile vacio(mdb());
  ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
  vacio.close();
  EXPECT_EQ(errorDe([&] { cn.Open(cadenaConexion(ruta_)); }), ERR_BD_PROVEEDOR);
  // Still zero bytes: the failed Open wrote nothing into the empty file.
  EXPECT_EQ(QFile(mdb()).size(), 0);
}

// The report layouts name these tables and fields; a renamed one breaks a report silently.
TEST_F(BaseDatos, TablasYCamposQueLeenLosInformes) {
  // QStringList equality also compares order, so a field moved to another position fails as well
  // as a renamed one.
  const std::pair<QString, QStringList> esquema[] = {
      {QStringLiteral("Informe"),
       {"Frase", "Letrero", "Informacion", "Premio6", "Premio5c", "Premio5", "Premio4", "Premio3"}},
      {QStringLiteral("Sorteos"), {"Dia1", "Dia2", "Total", "Diasajugar"}},
      {QStringLiteral("Numeros"), {"Numero", "Veces"}},
      {QStringLiteral("Peña"),
       {"Nombre", "Diasajugar", "Dinero", "Dia1", "Dia2", "Aciertos", "Sorteos", "3", "4", "5", "5C",
        "6"}},
      {QStringLiteral("Peñanums"), {"Numeros"}},
  };
  for (const auto& [tabla, campos] : esquema) {
    SCOPED_TRACE(tabla.toStdString());
    Recordset rs;
    rs.Open(tabla, cn_);
    QStringList nombres;
    for (int i = 0; i < rs.FieldCount(); ++i) nombres << rs.FieldName(i);
    EXPECT_EQ(nombres, campos);
    const bool unaFila = std::find(std::begin(TABLAS_DE_UNA_FILA), std::end(TABLAS_DE_UNA_FILA),
                                   tabla) != std::end(TABLAS_DE_UNA_FILA);
    // One-row tables open standing on their row; empty tables open at both EOF and BOF.
    EXPECT_EQ(rs.RecordCount(), unaFila ? 1 : 0);
    EXPECT_EQ(rs.EOF(), !unaFila);
    EXPECT_EQ(rs.BOF(), !unaFila);
  }
}

// Three rounds write the same single row of Peña; none may add a row.
TEST_F(BaseDatos, LasFilasUnicasSeEditanEnSuSitio) {
  // Accents, guillemets, a dash and the euro sign check that text comes back unchanged.
  const QString nombre = QStringLiteral("Peña «Año Nuevo» — Miércoles y Sábado: ÁÉÍÓÚ üÜ ñÑ €");
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    Recordset rs;
    rs.Open(QStringLiteral("peña"), cn_);  // found without regard to case
    rs.setField(QStringLiteral("Nombre"), nombre + QString::number(vuelta));
    // The field name is also matched without regard to case; the last round stores 12.5 * 2 =
    // 25.0, checked below.
    rs.setField(QStringLiteral("dinero"), 12.5 * vuelta);
    // In the last round 29 February 2024 plus 2 days gives 2 March 2024, checked below.
    rs.setField(QStringLiteral("Dia1"), QDate(2024, 2, 29).addDays(vuelta));
    rs.setField(QStringLiteral("5C"), vuelta);
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 1);
    rs.Close();
  }
  // After three Updates the file still holds one Peña row.
  EXPECT_EQ(filasEnArchivo(QStringLiteral("Peña")), 1);

  Recordset rs;
  rs.Open(QStringLiteral("Peña"), cn_);
  EXPECT_EQ(rs.Fields(QStringLiteral("Nombre")).toString(), nombre + QStringLiteral("2"));
  EXPECT_EQ(rs.Fields(QStringLiteral("Dinero")).toDouble(), 25.0);
  EXPECT_EQ(rs.Fields(QStringLiteral("DIA1")), QVariant(QDate(2024, 3, 2)));
  EXPECT_EQ(rs.Fields(QStringLiteral("5c")).toInt(), 2);
  EXPECT_EQ(rs.Fields(QStringLiteral("6")).toInt(), 0);  // untouched fields keep their value

  // Informe and Sorteos the way the program fills them, moving on instead of calling Update.
  for (const QString& tabla : {QStringLiteral("Informe"), QStringLiteral("Sorteos")}) {
    Recordset r;
    r.Open(tabla, cn_);
    // Informe's first field is the text field Frase, Sorteos's first is the date Dia1.
    r.setField(r.FieldName(0), tabla == QStringLiteral("Informe") ? QVariant(QStringLiteral("Sí, año"))
                                                                     : QVariant(QDate(1985, 10, 17)));
    // Moving past the only row must save the pending change and reach EOF, with no new row in the
    // file.
    r.MoveNext();
    EXPECT_TRUE(r.EOF());
    r.Close();
    EXPECT_EQ(filasEnArchivo(tabla), 1);
  }
  Recordset sorteos;
  sorteos.Open(QStringLiteral("Sorteos"), cn_);
  EXPECT_EQ(sorteos.Fields(0), QVariant(QDate(1985, 10, 17)));
  Recordset informe;
  informe.Open(QStringLiteral("Informe"), cn_);
  EXPECT_EQ(informe.Fields(QStringLiteral("Frase")).toString(), QStringLiteral("Sí, año"));
}

TEST_F(BaseDatos, ValoresConComillasNoRompenLaSentencia) {
  const QString raro = QStringLiteral("O'Donnell \"el Ñoño\"; DROP TABLE Numeros; --");
  Recordset rs;
  rs.Open(QStringLiteral("Peñanums"), cn_);
  rs.AddNew();
  rs.setField(QStringLiteral("Numeros"), raro);
  rs.Update();
  rs.Close();
  rs.Open(QStringLiteral("Peñanums"), cn_);
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.Fields(0).toString(), raro);
  // Numeros still opens and is empty, so the text after the semicolon was stored as a value and
  // never run.
  EXPECT_EQ(filasEnArchivo(QStringLiteral("Numeros")), 0);
}

TEST_F(BaseDatos, AnadirYVaciarPenanums) {
  Recordset rs;
  rs.Open(QStringLiteral("Peñanums"), cn_);
  for (int i = 0; i < 5; ++i) {
    rs.AddNew();  // the second AddNew writes the first
    rs.setField(QStringLiteral("Numeros"), QStringLiteral("01 02 03 04 05 %1").arg(10 + i));
  }
  // This Update writes the fifth row; the first four were written by the AddNew calls after them.
  rs.Update();
  EXPECT_EQ(rs.RecordCount(), 5);
  rs.Close();
  EXPECT_EQ(filasEnArchivo(QStringLiteral("Peñanums")), 5);

  // Execute accepts the "delete * from" form.
  cn_.Execute(QStringLiteral("delete * from Peñanums"));
  EXPECT_EQ(filasEnArchivo(QStringLiteral("Peñanums")), 0);
  // SQLite folds only ASCII; the table written in capitals, Ñ and all, is found too.
  rs.Open(QStringLiteral("Peñanums"), cn_);
  rs.AddNew();
  rs.setField(QStringLiteral("Numeros"), QStringLiteral("49"));
  rs.Close();
  cn_.Execute(QStringLiteral("DELETE * FROM PEÑANUMS"));
  EXPECT_EQ(filasEnArchivo(QStringLiteral("Peñanums")), 0);
  // Peña, whose name is a prefix of Peñanums, keeps its row.
  EXPECT_EQ(filasEnArchivo(QStringLiteral("Peña")), 1);
}

TEST_F(BaseDatos, NumerosOrdenadosPorVeces) {
  const std::pair<int, int> numeros[] = {{7, 9}, {12, 100}, {3, 9}, {49, 10}, {1, 2}, {30, 100}};
  {
    Recordset rs;
    rs.Open(QStringLiteral("Numeros"), cn_);
    for (const auto& [numero, veces] : numeros) {
      rs.AddNew();
      rs.setField(QStringLiteral("Numero"), numero);
      rs.setField(QStringLiteral("Veces"), veces);
      rs.Update();
    }
  }
  Recordset rs;
  // A client cursor with a keyset and optimistic locking, opened as a table, is the setup under
  // which setSort is used here.
  rs.setCursorLocation(adUseClient);
  rs.Open(QStringLiteral("Numeros"), cn_, adOpenKeyset, adLockOptimistic, adCmdTable);
  ASSERT_EQ(rs.RecordCount(), 6);
  auto leeOrden = [&rs] {
    QList<int> orden;
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) orden << rs.Fields(QStringLiteral("Numero")).toInt();
    return orden;
  };
  // 100 before 10 before 9: numbers, not texts.
  rs.setSort(QStringLiteral("Veces DESC"));
  EXPECT_FALSE(rs.BOF());
  EXPECT_EQ(rs.Fields(QStringLiteral("Veces")).toInt(), 100);  // standing on the first after sorting
  // Ties keep insertion order: Veces 100 gives 12, 30; 10 gives 49; 9 gives 7, 3; 2 gives 1.
  EXPECT_EQ(leeOrden(), QList<int>({12, 30, 49, 7, 3, 1}));
  rs.setSort(QStringLiteral("Veces DESC, Numero ASC"));
  // The second key breaks the tie at Veces 9, so 3 now comes before 7.
  EXPECT_EQ(leeOrden(), QList<int>({12, 30, 49, 3, 7, 1}));
  rs.setSort(QStringLiteral("[Veces], Numero DESC"));
  // A bracketed name is accepted and no direction means ascending: 1 (2), then 7, 3 (9, Numero
  // descending), 49 (10), then 30, 12 (100).
  EXPECT_EQ(leeOrden(), QList<int>({1, 7, 3, 49, 30, 12}));
  rs.setSort(QString());
  // An empty sort returns the rows to insertion order.
  EXPECT_EQ(leeOrden(), QList<int>({7, 12, 3, 49, 1, 30}));

  // Backwards, and the errors at both ends.
  QList<int> atras;
  for (rs.MoveLast(); !rs.BOF(); rs.MovePrevious()) atras << rs.Fields(0).toInt();
  // Walking backwards gives insertion order reversed.
  EXPECT_EQ(atras, QList<int>({30, 1, 49, 3, 12, 7}));
  // Once at BOF, moving back again is an error.
  EXPECT_EQ(errorDe([&] { rs.MovePrevious(); }), ERR_BD_SIN_REGISTRO);
  rs.MoveLast();
  rs.MoveNext();
  // At EOF there is no current record to read, and moving further forward is also an error.
  EXPECT_EQ(errorDe([&] { rs.Fields(0); }), ERR_BD_SIN_REGISTRO);
  EXPECT_EQ(errorDe([&] { rs.MoveNext(); }), ERR_BD_SIN_REGISTRO);
}

TEST_F(BaseDatos, BorrarRegistros) {
  Recordset rs;
  rs.Open(QStringLiteral("Numeros"), cn_);
  for (int n = 1; n <= 4; ++n) {
    rs.AddNew();
    rs.setField(QStringLiteral("Numero"), n);
  }
  // Writes the row numbered 4; the rows for 1 to 3 were written by the following AddNew calls.
  rs.Update();
  rs.MoveFirst();
  rs.MoveNext();
  // Deletes the second record, the one numbered 2.
  rs.Delete();
  EXPECT_EQ(rs.RecordCount(), 3);
  // After Delete the position has no record until the cursor moves.
  EXPECT_EQ(errorDe([&] { rs.Fields(0); }), ERR_BD_SIN_REGISTRO);
  rs.MoveNext();  // onto the record after the deleted one, not past it
  EXPECT_EQ(rs.Fields(0).toInt(), 3);
  rs.Close();
  rs.Open(QStringLiteral("Numeros"), cn_);
  EXPECT_EQ(rs.RecordCount(), 3);
  // A reopened recordset stands on the first row again.
  EXPECT_EQ(rs.Fields(0).toInt(), 1);

  // The program's loop that empties a table.
  while (!rs.EOF()) {
    rs.Delete();
    rs.MoveNext();
  }
  EXPECT_EQ(rs.RecordCount(), 0);
  // An empty recordset reports BOF as well as EOF.
  EXPECT_TRUE(rs.BOF());
  EXPECT_EQ(filasEnArchivo(QStringLiteral("Numeros")), 0);
}

TEST_F(BaseDatos, ErroresDeTablasCamposYObjetosCerrados) {
  Recordset rs;
  // Without the ñ neither name matches a table, whether the table is opened or named in Execute.
  EXPECT_EQ(errorDe([&] { rs.Open(QStringLiteral("Penas"), cn_); }), ERR_BD_ELEMENTO);
  EXPECT_EQ(errorDe([&] { cn_.Execute(QStringLiteral("delete * from Penanums")); }), ERR_BD_ELEMENTO);
  // A recordset that was never opened answers with ERR_BD_CERRADO.
  EXPECT_EQ(errorDe([&] { rs.EOF(); }), ERR_BD_CERRADO);

  rs.Open(QStringLiteral("Sorteos"), cn_);
  EXPECT_EQ(errorDe([&] { rs.Fields(QStringLiteral("Dia3")); }), ERR_BD_ELEMENTO);
  // Sorteos has four fields, so valid indexes are 0 to 3.
  EXPECT_EQ(errorDe([&] { rs.Fields(4); }), ERR_BD_ELEMENTO);
  EXPECT_EQ(errorDe([&] { rs.setField(QStringLiteral("Totales"), 1); }), ERR_BD_ELEMENTO);
  EXPECT_EQ(errorDe([&] { rs.setSort(QStringLiteral("Totales DESC")); }), ERR_BD_ELEMENTO);

  Recordset lectura;
  lectura.Open(QStringLiteral("Sorteos"), cn_, adOpenStatic, adLockReadOnly);
  // A read-only lock refuses writes even to a field that exists.
  EXPECT_EQ(errorDe([&] { lectura.setField(QStringLiteral("Total"), 1); }), ERR_BD_SOLO_LECTURA);

  // Changes made after the connection closed cannot reach the file.
  cn_.Close();
  EXPECT_EQ(errorDe([&] { cn_.Execute(QStringLiteral("delete * from Numeros")); }), ERR_BD_CERRADO);
  EXPECT_EQ(errorDe([&] { rs.setField(QStringLiteral("Total"), 3); }), ERR_BD_CERRADO);
  // The recordset can still be read after the connection closed, and the refused value 3 was not
  // kept.
  EXPECT_EQ(rs.Fields(QStringLiteral("Total")).toInt(), 0);
}

// Every reason of the database library reads in Spanish, those a user meets each in its own words.
TEST(MotivoBD, EveryResultCodeReadsInSpanish) {
  const std::pair<int, const char*> motivos[] = {
      {SQLITE_IOERR_READ, "error al leer del disco"}, {SQLITE_IOERR_FSYNC, "error al escribir en el disco"},
      {SQLITE_IOERR_LOCK, "error al leer o escribir en el disco"}, {SQLITE_FULL, "no queda espacio en el disco"},
      {SQLITE_LOCKED, "otro programa está usando el archivo"}, {SQLITE_CORRUPT, "el archivo está dañado"},
      {SQLITE_READONLY, "la base de datos es de solo lectura"}, {SQLITE_PERM, "no hay permiso para usar el archivo"},
      {SQLITE_NOTADB, "el archivo no es una base de datos del programa o su contraseña no es válida"},
      {SQLITE_CANTOPEN, "el sistema no deja abrir el archivo"}, {SQLITE_MISUSE, "error interno (código 21)"}};
  // Each failing code is printed beside its failure.
  for (const auto& [codigo, motivo] : motivos) EXPECT_EQ(motivoBD(codigo), QString::fromUtf8(motivo)) << codigo;
  // A write the disk refused is told as the program's own failed writes are; a read is not a write.
  for (int codigo : {SQLITE_IOERR_WRITE, SQLITE_IOERR_FSYNC, SQLITE_IOERR_DIR_FSYNC, SQLITE_IOERR_TRUNCATE})
    EXPECT_EQ(numeroBD(codigo), plataforma::ERR_ES_DISPOSITIVO) << codigo;
  // Reads, generic I/O errors, damaged files and files that cannot be opened all map to the
  // provider error.
  for (int codigo : {SQLITE_IOERR_READ, SQLITE_IOERR, SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_CANTOPEN})
    EXPECT_EQ(numeroBD(codigo), plataforma::ERR_BD_PROVEEDOR) << codigo;
  // 32 << 8 is 8192, which covers every primary code from 1 to 31 and every extended code whose
  // high byte is below 32.
  for (int codigo = 1; codigo < 32 << 8; ++codigo)  // none repeats the library's English account
    EXPECT_FALSE(motivoBD(codigo).contains(QLatin1String(sqlite3_errstr(codigo)), Qt::CaseInsensitive)) << codigo;
}

}  // namespace

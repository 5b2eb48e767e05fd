// The editor changing a stored syndicate: bets written when complete, added and deleted bets,
// play days and name written at once, and the closing check.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>

#include "syndicates/crea_comun.h"

namespace {

using namespace editor;

// Every test but the multiple one calls abre() first. Its fields let a test build the expected
// record by editing a copy of the stored one, and check that the records around it keep their
// bytes.
class CreaEdicion : public Ventanas {
 protected:
  // Record 2 of three, three bets, a reduced syndicate once, nothing in its fourth place.
  void abre() {
    // Bets are indexed from 1 in apuestas, with index 0 of each bet holding 0. A test that changes
    // the second bet therefore edits apuestas[2].
    editada = penaDe("EDITADA", "Jueves", HOY.addDays(-20),
                     {{1, 2, 3, 4, 5, 6}, {10, 11, 12, 13, 14, 15}, {20, 21, 22, 23, 24, 25}});
    // Rewriting or deleting a bet is expected to reset reducida to 0. Changing the play days or
    // the name leaves it at 8.
    editada.reducida = 8;
    editada.aciertos[3] = 2;
    // Used for both records around the edited one, so vecinasIntactas can compare the first and
    // third records with the snapshot.
    const Pena otra = penaDe("OTRA", "Lunes", HOY.addDays(-40), {{7, 8, 9, 10, 11, 12}});
    abreDatos({otra, editada, otra});
    // Snapshot taken before the editor opens; every later check of unchanged bytes compares
    // against it.
    vecinas = apuestasDat();
    // Records are numbered from 1 here, so 2 opens the middle record, which registro() reads at
    // index 1.
    editaPena(2);
  }
  Pena registro() const { return penas().at(1); }
  // Counts writes to the bets file, so equal values before and after an action show that the
  // action stored nothing.
  quint64 escrituras() const { return plataforma::archivos().generacion(ARCH_APUESTAS); }
  // Compares the first record and everything from the third record on; the middle record is left
  // out because it is the one being edited.
  void vecinasIntactas() const {
    EXPECT_EQ(apuestasDat().left(Pena::LONGITUD), vecinas.left(Pena::LONGITUD));
    EXPECT_EQ(apuestasDat().mid(2 * Pena::LONGITUD), vecinas.mid(2 * Pena::LONGITUD));
  }
  QStringList textos() const {
    QStringList r;
    for (const auto& caja : respuestas.cajas()) r << caja.texto;
    return r;
  }
  // Moves the bet scroll bar, which selects the bet shown, counting from 1. Tests read value()
  // afterwards to see whether the move was refused.
  static void navega(int valor) { crea().HScroll1->setValue(valor); }

  Pena editada;
  QByteArray vecinas;
};

TEST_F(CreaEdicion, OpeningAndWalkingThroughTheBetsChangeNothing) {
  abre();
  Crea& c = crea();
  // Opening the editor and showing bets is expected to leave the file byte for byte as before.
  EXPECT_EQ(apuestasDat(), vecinas);
  EXPECT_EQ(marcadas(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Single-digit numbers are padded with a blank, so each number takes two characters in the row.
  EXPECT_EQ(c.ListView5->Text(1), " 1- 2- 3- 4- 5- 6");
  EXPECT_EQ(c.Text1->text(), "EDITADA");
  EXPECT_TRUE(c.Option[1]->isChecked());
  // The scroll range ends at the number of stored bets.
  EXPECT_EQ(c.HScroll1->maximum(), 3);
  EXPECT_TRUE(c.Command1->isHidden() && c.Command2->isHidden());
  EXPECT_FALSE(c.Label6->isHidden() || c.Label7->isHidden());
  // Command4 is expected to be enabled only while the last bet is shown, as the check after moving
  // to bet 3 confirms.
  EXPECT_FALSE(c.Command4->isEnabled());
  navega(2);
  EXPECT_EQ(marcadas(), (std::vector<int>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(c.Text2->text(), "2");
  navega(3);
  EXPECT_TRUE(c.Command4->isEnabled());
  EXPECT_EQ(apuestasDat(), vecinas);
  EXPECT_TRUE(respuestas.cajas().empty());
  // penascambiadas is expected to read 1 after merely opening and browsing, even though
  // apuestasDat is unchanged.
  EXPECT_EQ(estado().penascambiadas, 1);
}

TEST_F(CreaEdicion, ABetIsWrittenOnlyWhenCompleteAndCannotBeLeftIncomplete) {
  abre();
  Crea& c = crea();
  navega(2);
  const quint64 antes = escrituras();
  // Unmarking 13 leaves five numbers, so nothing is written yet.
  pulsa(13);
  EXPECT_EQ(escrituras(), antes);
  // Marking 40 makes six numbers again, and the bet is written at once, sorted: 10, 11, 12, 14,
  // 15, 40.
  pulsa(40);
  Pena esperada = editada;
  esperada.reducida = 0;
  esperada.apuestas[2] = {0, 10, 11, 12, 14, 15, 40};
  EXPECT_EQ(registro().codifica(), esperada.codifica());
  vecinasIntactas();

  // A seventh number is allowed on the grid, but not left behind; nor are five.
  pulsa(41);
  navega(1);
  EXPECT_EQ(c.HScroll1->value(), 2);
  // Removing 41 and 10 leaves five numbers, so moving to bet 3 is refused as well.
  pulsa({41, 10});
  navega(3);
  EXPECT_EQ(c.HScroll1->value(), 2);
  // Closing through Label5 with five numbers keeps the editor open and adds the third message.
  QTest::mouseClick(c.Label5, Qt::LeftButton);
  EXPECT_EQ(creaSiExiste(), &c);
  EXPECT_EQ(textos(), (QStringList{QString::fromUtf8("¡¡ Sobran números !!. Por favor, completa la apuesta."),
                                   QString::fromUtf8("¡¡ Faltan números !!. Por favor, completa la apuesta."),
                                   QString::fromUtf8("¡¡ 5 números !!. Por favor, rectifica la apuesta. Ha de ser "
                                                     "de 6 números")}));
  // The record still holds the last complete version of the bet, the one written when 40 was
  // marked.
  EXPECT_EQ(registro().codifica(), esperada.codifica());
  // Marking 10 again restores the six stored numbers, and the same click on Label5 now closes the
  // editor.
  pulsa(10);
  QTest::mouseClick(c.Label5, Qt::LeftButton);
  EXPECT_EQ(creaSiExiste(), nullptr);
}

TEST_F(CreaEdicion, AnAddedBetIsStoredWithTheLargerCountOnceComplete) {
  abre();
  Crea& c = crea();
  navega(3);
  // With the last bet shown, Command4 opens an empty bet 4 beyond the stored three.
  pulsa(c.Command4);
  EXPECT_EQ(c.HScroll1->value(), 4);
  EXPECT_TRUE(marcadas().empty());
  pulsa({49, 48, 47, 46, 45});
  // Pressed again on five numbers, Command4 warns and keeps the record at three bets.
  pulsa(c.Command4);
  EXPECT_EQ(textos(), QStringList{QString::fromUtf8("¡¡ 5 números !!. Por favor, completa la apuesta.")});
  EXPECT_EQ(registro().tipo, 3);
  // The sixth number completes bet 4. It is stored in ascending order although it was marked in
  // descending order, and tipo becomes 4.
  pulsa(44);
  const Pena p = registro();
  EXPECT_EQ(p.tipo, 4);
  EXPECT_EQ(apuesta(p, 4), (std::vector<int>{44, 45, 46, 47, 48, 49}));
  EXPECT_EQ(apuesta(p, 3), (std::vector<int>{20, 21, 22, 23, 24, 25}));
  vecinasIntactas();
  navega(1);
  // Leaving bet 4 and returning to it reloads it from the stored record.
  navega(4);
  EXPECT_EQ(marcadas(), (std::vector<int>{44, 45, 46, 47, 48, 49}));
}

TEST_F(CreaEdicion, AnUnfinishedAddedBetIsGivenUpForGood) {
  abre();
  Crea& c = crea();
  navega(3);
  pulsa(c.Command4);
  pulsa({30, 31});
  const quint64 antes = escrituras();
  // Leaving an incomplete added bet drops it with no message and no write, and the scroll range
  // shrinks back to 3.
  navega(3);
  EXPECT_TRUE(respuestas.cajas().empty());
  EXPECT_EQ(escrituras(), antes);
  EXPECT_EQ(c.HScroll1->maximum(), 3);
  EXPECT_EQ(marcadas(), (std::vector<int>{20, 21, 22, 23, 24, 25}));
  // A change to another bet afterwards still stores three bets.
  pulsa({25, 26});
  EXPECT_EQ(registro().tipo, 3);
  EXPECT_EQ(apuesta(registro(), 3), (std::vector<int>{20, 21, 22, 23, 24, 26}));

  // "Eliminar apuesta" on an added bet not yet stored gives it up too, and deletes no stored one.
  pulsa(c.Command4);
  pulsa(30);
  const QByteArray guardado = apuestasDat();
  // Command5 on the unstored bet removes only that bet: the stored bytes match the copy taken
  // before, and bet 3 is shown again.
  pulsa(c.Command5);
  EXPECT_EQ(apuestasDat(), guardado);
  EXPECT_EQ(c.HScroll1->value(), 3);
  EXPECT_EQ(c.HScroll1->maximum(), 3);
  EXPECT_TRUE(respuestas.cajas().empty());
}

TEST_F(CreaEdicion, DeletingBetTwoOfThreeMovesTheLastDown) {
  abre();
  Crea& c = crea();
  navega(2);
  // Deleting bet 2 of 3 moves bet 3 into place 2, drops tipo to 2 and resets reducida to 0.
  pulsa(c.Command5);
  Pena esperada = editada;
  esperada.reducida = 0;
  esperada.tipo = 2;
  esperada.apuestas[2] = editada.apuestas[3];
  // In the expected bytes, the vacated third place keeps its old numbers except the first, which
  // is 0.
  esperada.apuestas[3][1] = 0;
  EXPECT_EQ(registro().codifica(), esperada.codifica());
  vecinasIntactas();
  EXPECT_EQ(c.HScroll1->value(), 1);
  EXPECT_EQ(c.HScroll1->maximum(), 2);
  EXPECT_EQ(marcadas(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

  // A second delete leaves a single bet, which is also the last, so Command4 becomes enabled.
  pulsa(c.Command5);
  EXPECT_EQ(registro().tipo, 1);
  EXPECT_TRUE(c.Command4->isEnabled());
  const QByteArray uno = apuestasDat();
  // The only remaining bet cannot be deleted, and the file stays as it was.
  pulsa(c.Command5);
  EXPECT_EQ(textos(), QStringList{QString::fromUtf8("¡¡ No puedes borrar todas las apuestas !!. Si quieres borrar "
                                                    "la Peña, hazlo desde la pestaña GESTOR DE PEÑAS.")});
  EXPECT_EQ(apuestasDat(), uno);
}

TEST_F(CreaEdicion, PlayDaysAndNameAreWrittenAtOnce) {
  abre();
  Crea& c = crea();
  pulsa(3);  // an incomplete bet does not hold them back
  // Option 4 is stored at once as the play days, even though bet 1 now has only five numbers.
  QTest::mouseClick(c.Option[4], Qt::LeftButton);
  Pena esperada = editada;
  esperada.dias = "Lunes";
  EXPECT_EQ(registro().codifica(), esperada.codifica());
  c.Text1->selectAll();
  // The name is typed in lower case and stored in capitals.
  escribe(QString::fromUtf8("la peña"));
  esperada.nombre = QString::fromUtf8("LA PEÑA");
  EXPECT_EQ(registro().codifica(), esperada.codifica());
  // Too long a name never reaches the record.
  c.Text1->insert("ABCDEFGHIJKLMN");
  EXPECT_EQ(registro().nombre, QString::fromUtf8("AYYYYYY!!           "));
  vecinasIntactas();
}

TEST_F(CreaEdicion, AMultipleKeepsItsOneBet) {
  // A single bet of eight numbers with tipo 502. This test opens the editor itself instead of
  // calling abre().
  Pena multiple = penaDe("MULTIPLE", "Todos (L+J+S)", HOY.addDays(-5), {{1, 5, 9, 13, 17, 21, 25, 29}});
  multiple.tipo = 502;
  abreDatos({multiple});
  Crea& c = editaPena(1);
  EXPECT_EQ(marcadas(), (std::vector<int>{1, 5, 9, 13, 17, 21, 25, 29}));
  // Quick pick is disabled for a multiple bet.
  EXPECT_FALSE(c.Command3->isEnabled());
  pulsa(c.Command4);
  // Adding a bet and deleting a bet each produce a message instead, and nothing else changes.
  pulsa(c.Command5);
  EXPECT_EQ(respuestas.cajas().size(), 2u);
  EXPECT_TRUE(respuestas.cajas()[0].texto.startsWith(QString::fromUtf8("No puedes añadir más apuestas.")));
  // Swapping 29 for 30 rewrites the one bet with all eight numbers, and tipo stays 502.
  pulsa({29, 30});
  EXPECT_EQ(apuesta(penas()[0], 1, 8), (std::vector<int>{1, 5, 9, 13, 17, 21, 25, 30}));
  EXPECT_EQ(penas()[0].tipo, 502);
}

TEST_F(CreaEdicion, PastedNamesAreStoredComposedOrRefusedNamingWhatTheFileCannotHold) {
  abre();
  // Shared tail of every refusal message. The test appends a singular or plural ending depending
  // on how many characters the message lists.
  const QString cola = QString::fromUtf8(
      ": el archivo de peñas sólo guarda letras y signos de Europa occidental. Escríbalo sin ");
  // Pasted, shown, stored bytes without their blanks; or the characters a refusal names.
  const std::tuple<const char*, const char*, QByteArray, const char*> casos[] = {
      {"jose\u0301 mun\u0303oz", "JOSÉ MUÑOZ", "JOS\xC9 MU\xD1OZ", ""}, {"µ bar", "µ BAR", "\xB5 BAR", ""},
      {"ÿ šœž ßé", "Ÿ ŠŒŽ ßÉ", "\x9F \x8A\x8C\x8E \xDF\xC9", ""}, {"peña 2!", "PEÑA 2!", "PE\xD1" "A 2!", ""},
      {"αβγ peña", "", "", "«α», «β» ni «γ»"}, {"中国", "", "", "«中» ni «国»"},
      {"peña 😀", "", "", "«😀»"}, {"q\u0303", "", "", "«◌̃»"},
      // Twenty letters pasted as forty units are twenty characters of the field.
      {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
       "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
       "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", QByteArray(20, '\xC9'), ""}};
  // visto holds the text the field should show; a refused paste leaves the last accepted name in
  // place.
  QString visto = "EDITADA";
  // Each case gives the pasted text, the field text expected afterwards, the name bytes expected
  // before padding, and the refused characters as the message lists them. An empty last string
  // means the paste is accepted.
  for (const auto& [pegado, mostrado, bytes, rechazados] : casos) {
    const QByteArray antes = apuestasDat();
    const size_t cajas = respuestas.cajas().size();
    // Selecting all first makes each paste replace the whole name.
    crea().Text1->selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8(pegado));
    crea().Text1->paste();
    const QString lista = QString::fromUtf8(rechazados);
    // A refused paste adds exactly one new box; an accepted paste adds none.
    ASSERT_EQ(respuestas.cajas().size(), cajas + !lista.isEmpty()) << pegado;
    if (!lista.isEmpty()) {
      // More than one « means several characters are listed, as in «α», «β» ni «γ», which takes
      // the plural ending.
      const char* sin = lista.count(u'«') > 1 ? "esos caracteres." : "ese carácter.";
      EXPECT_EQ(respuestas.cajas().back().texto,
                QString::fromUtf8("El nombre de la peña no puede llevar ") + lista + cola + QString::fromUtf8(sin));
      EXPECT_EQ(respuestas.cajas().back().titulo, "Error");
      EXPECT_EQ(apuestasDat(), antes);
    } else {
      visto = QString::fromUtf8(mostrado);
      // The name fills the first 20 bytes of record 2 at one byte per character, padded with
      // blanks. For example, the 10 characters of JOSÉ MUÑOZ are followed by ten blanks.
      EXPECT_EQ(apuestasDat().mid(Pena::LONGITUD, 20), bytes.leftJustified(20, ' '));
    }
    EXPECT_EQ(crea().Text1->text(), visto);
  }
  vecinasIntactas();
}

}  // namespace

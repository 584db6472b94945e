// The complete deletion of an annulled document: what goes with it (lines, stock, entries, links,
// the cash receipt's entries and links), what it gives back (the applied delivery note or order
// note, vouchers, the supplier note of a debit note), what stays, a statement refused in the middle
// and hostile keys. On the engine of this run.
#include "document/cargador_prueba.h"
#include "document/pendientes/anulacion_completa.h"
#include "document/pendientes/tbrcargacpte.h"
#include "platform/ado/ado.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

using prueba::Campos;

// The sales form as the deletion reads it: lblTC and the header fields.
class AnfitrionAnulacion : public AnfitrionCargaCpte {
public:
    // Type label of the applied document, returned through LblTC(). It is empty until aplicado()
    // sets it, so a test that skips that call deletes a document that has nothing applied.
    QString lblTC;
    std::map<QString, QString> campos; // by DataField, upper case

    BanderasCargaCpte Banderas() override { return {}; }
    QString Campo(const QString &DataField) override
    {
        // The asked name is raised to upper case but the stored keys are not, so campos has to be
        // filled in upper case: "ap_letra" finds "AP_LETRA", while a key stored in lower case
        // would go unseen. A missing field answers an empty text and adds nothing to the map.
        const auto it = campos.find(DataField.toUpper());
        return it == campos.end() ? QString() : it->second;
    }
    // Stays FC even when a test deletes an NC or an ND; the type to delete travels as an argument
    // of Ejecutar.
    QString FNTC() override { return QStringLiteral("FC"); }
    QString LblTC() override { return lblTC; }
    bool AsignacionAutomaticaDeLoteING() override { return false; }
    void GrabarEnabled(bool) override {}
    void LimpiaCuentaValidada() override {}
    void LimpiaDesdeRemitoReparto() override {}
    void FijaCertificadoAvance(const QString &) override {}
    void FijaIdComplementoTransporte(const QString &) override {}
    bool ConsultaSelectiva(const Condicion &, const QString &) override { return false; }
    bool VerificaDiferenciasPrecios() override { return false; }
    bool CargarMutuales() override { return false; }
    void CargaBonos(const QString &) override {}
    std::optional<QString> FiltroOCPend(bool) override { return std::nullopt; }
    FinCarga CargaComprobante(const DocumentoACargar &, ModGlobal::TrampaErrores &) override
    {
        return FinCarga::NoDisponible;
    }
    void DeshabilitaInsercion() override {}
    void CargaNCPE(const QString &, const QString &) override {}
    void Quenda_TrasRecogida() override {}
};

// The tables the deletion touches, for counting and for comparing before and after.
const char *const TablasAnulacion[] = {"V_MV_CPTE",          "V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS",
                                       "V_MV_CPTE_OBSERV",   "V_MV_STOCK",       "MV_ASIENTOS",
                                       "MV_APLICACION",      "V_MV_CTROL_CPTE",  "V_MV_RESERVAS",
                                       "V_MV_BONOS_DETALLE", "V_MV_MUTUALES"};

// Fixture that fills the tables, runs the deletion and counts what is left. The deletion reads the
// applied document from the shared host, so a test that needs one calls aplicado() before
// anular().
class AnulacionCpte : public prueba::ConCargador {
protected:
    // A stored document with one row in each of its tables.
    void documento(const QString &tc, const QString &suc, const QString &nro, const QString &letra)
    {
        // Branch (4), number (8) and letter (1) make the 13-character key: "0001", "00000010" and
        // "B" give "000100000010B". Some tables below are filled by this joined key and others by
        // its three parts.
        const QString clave = suc + nro + letra;
        cabecera(tc, clave, {{"SUCURSAL", suc}, {"NUMERO", nro}, {"LETRA", letra}, {"ANULADA", 1}});
        insertar(QStringLiteral("V_MV_CPTEINSUMOS"),
                 {{"TC", tc}, {"IDCOMPROBANTE", clave}, {"IDARTICULO", "A"}});
        insertar(QStringLiteral("V_MV_CPTETAREAS"), {{"TC", tc}, {"IDCOMPROBANTE", clave}, {"IDTAREA", "T"}});
        insertar(QStringLiteral("V_MV_CPTE_OBSERV"),
                 {{"TC", tc}, {"IDCOMPROBANTE", clave}, {"OBSERVACION", "nota"}, {"TIPO_OBS", "OC"}});
        insertar(QStringLiteral("V_MV_STOCK"), {{"TC", tc}, {"IDCOMPROBANTE", clave}, {"IDARTICULO", "A"}});
        // Entries and the control row carry the parts instead of the joined key, so a deletion
        // that filtered by IDCOMPROBANTE alone would leave them behind. Links, vouchers and
        // mutual-aid items are not created here; the tests that need them add their own.
        asiento(tc, suc, nro, letra);
        insertar(QStringLiteral("V_MV_CTROL_CPTE"),
                 {{"TC", tc}, {"SUCURSAL", suc}, {"NUMERO", nro}, {"LETRA", letra}});
        insertar(QStringLiteral("V_MV_RESERVAS"),
                 {{"TC", tc}, {"IDCOMPROBANTE", clave}, {"IDARTICULO", "A"}});
    }
    void asiento(const QString &tc, const QString &suc, const QString &nro, const QString &letra,
                 Campos mas = {})
    {
        // The key columns go in front of the extra ones. The list was taken by value, so the
        // caller's copy is not changed.
        mas.insert(mas.begin(), {{"TC", tc}, {"SUCURSAL", suc}, {"NUMERO", nro}, {"LETRA", letra}});
        insertar(QStringLiteral("MV_ASIENTOS"), mas);
    }
    // A link: the applying document and the applied one, each as type and 13-character key.
    void vinculo(const QString &tc, const QString &kv, const QString &tco, const QString &ko)
    {
        // Both documents are written joined and split, so the row can be found either way. For
        // "000200000005X" the cuts give 0002, 00000005 and X; the last cut has no length and takes
        // whatever follows position 12.
        insertar(QStringLiteral("MV_APLICACION"), {{"TC", tc},
                                                   {"IdComprobante", kv},
                                                   {"SUCURSAL", kv.mid(0, 4)},
                                                   {"NUMERO", kv.mid(4, 8)},
                                                   {"LETRA", kv.mid(12)},
                                                   {"Tco_Origen", tco},
                                                   {"IDCOMPROBANTE_ORIGEN", ko},
                                                   {"SUCURSAL_ORIGEN", ko.mid(0, 4)},
                                                   {"NUMERO_ORIGEN", ko.mid(4, 8)},
                                                   {"LETRA_ORIGEN", ko.mid(12)}});
    }
    int cuenta(const QString &sql) { return int(filas(sql).size()); }
    // A plain character literal picks this overload and is taken as a table name. A whole
    // statement has to arrive as a QString, or it would be pasted behind another SELECT.
    int cuenta(const char *tabla)
    {
        return cuenta(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabla));
    }
    // Row counts per table, compared as whole maps. An UPDATE leaves them equal, so changed values
    // need a check of their own, and the call needs every listed table to exist.
    std::map<QString, int> conteos()
    {
        std::map<QString, int> r;
        for (const char *t : TablasAnulacion)
            r[QString::fromLatin1(t)] = cuenta(t);
        return r;
    }
    // The deletion on its own transaction, as the letter field runs it.
    void anular(const QString &tc, const QString &suc, const QString &nro, const QString &letra)
    {
        // The caller owns the transaction: Ejecutar runs inside it and the commit comes after. If
        // Ejecutar throws, the commit is skipped and the deletions are not kept.
        ADODB::Transaccion tx(db->gCnn());
        QString texto;
        // Built anew for each call over the same host, so it reads the label and fields in force
        // at that moment.
        AnulacionCompleta(anfitrion).Ejecutar(tc, suc, nro, letra, texto);
        tx.commit();
        // The statement text is filled even when the key matches no row, which the test with odd
        // keys relies on.
        EXPECT_FALSE(texto.isEmpty());
    }
    void aplicado(const char *lbl, const QString &ka)
    {
        anfitrion.lblTC = QString::fromLatin1(lbl);
        // Replaces the whole map, so nothing of an earlier applied document survives. A key
        // shorter than the cuts gives empty fields rather than an error; the empty key leaves the
        // three of them blank.
        anfitrion.campos = {{QStringLiteral("AP_SUCURSAL"), ka.mid(0, 4)},
                            {QStringLiteral("AP_NUMERO"), ka.mid(4, 8)},
                            {QStringLiteral("AP_LETRA"), ka.mid(12)}};
    }

    AnfitrionAnulacion anfitrion;
    // Key of branch 0001, number 00000010, letter B, which most tests store and delete; it must
    // match what documento() builds from those parts.
    const QString k = QStringLiteral("000100000010B");
};

// The neighbours share either the number or the type with the deleted invoice, so a filter that
// dropped one half of the key would take one of them along and change the counts.
TEST_F(AnulacionCpte, FacturaPagadaEnElActoSeVaConSuRecibo)
{
    documento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));
    // Another type under the same number, and another invoice: they stay.
    documento(QStringLiteral("NC"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));
    documento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000011"), QStringLiteral("B"));
    // The receipt paid on the spot, with its entry rows and its links (to the invoice and to another).
    const QString recibo = QStringLiteral("000200000005X");
    // The receipt has no header here, just an entry row and links. Its link to the invoice is what
    // ties the two together.
    asiento(QStringLiteral("CBCT"), QStringLiteral("0002"), QStringLiteral("00000005"), QStringLiteral("X"));
    // The same receipt also pays invoice 11. Both links are expected to go, although the second
    // one does not name the deleted invoice, because the receipt itself disappears.
    vinculo(QStringLiteral("CBCT"), recibo, QStringLiteral("FC"), k);
    vinculo(QStringLiteral("CBCT"), recibo, QStringLiteral("FC"), QStringLiteral("000100000011B"));
    // A credit note that applies the invoice; the invoice applies a delivery note.
    vinculo(QStringLiteral("NC"), QStringLiteral("000100000003B"), QStringLiteral("FC"), k);
    // Here the invoice is on the applying side, so the deletion has to look at both ends of a
    // link. The next row has the same key under type NC and shows that the type counts too.
    vinculo(QStringLiteral("FC"), k, QStringLiteral("RM"), QStringLiteral("000100000007R"));
    vinculo(QStringLiteral("NC"), k, QStringLiteral("RM"), QStringLiteral("000100000007R")); // stays

    anular(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));

    for (const char *t : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV",
                          "V_MV_STOCK", "V_MV_RESERVAS"}) {
        const QString tabla = QString::fromLatin1(t);
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT * FROM %1 WHERE TC = 'FC' AND IDCOMPROBANTE = '%2'").arg(tabla, k)),
            0)
            << t;
        // Three documents were stored with one row each in these tables and one was deleted, so
        // two rows remain. The zero above proves which one went; this count proves that nothing
        // else did.
        EXPECT_EQ(cuenta(t), 2) << t; // the credit note and the other invoice
    }
    for (const char *t : {"MV_ASIENTOS", "V_MV_CTROL_CPTE"}) {
        const QString tabla = QString::fromLatin1(t);
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT * FROM %1 WHERE TC = 'FC' AND NUMERO = '00000010'").arg(tabla)), 0)
            << t;
    }
    // Four rows went in: invoice 10, credit note 10, invoice 11 and the receipt. The deleted
    // invoice and the receipt leave two.
    EXPECT_EQ(cuenta("MV_ASIENTOS"), 2) << "the receipt's entry rows go too";
    const auto vinculos = filas(QStringLiteral("SELECT TC, IDCOMPROBANTE FROM MV_APLICACION"));
    // Five links went in and four go. The assertion stops the test here on another count, so the
    // read of the first row below cannot run past the end.
    ASSERT_EQ(vinculos.size(), 1) << "every link of the receipt and of the invoice goes";
    EXPECT_EQ(vinculos[0].value(QStringLiteral("TC")).texto().trimmed(), u"NC");
}

TEST_F(AnulacionCpte, ReabreLoAplicadoSoloConRmONp)
{
    // The label and the stored type are separate because they may differ: RMS stands on the form
    // over a document stored as RM, and it must not reopen.
    struct CasoReapertura {
        const char *lbl;
        const char *tipo; // of the applied document
        bool reabre;
    };
    // "rm" shows that case does not matter and "RMS" that the label is compared whole, not by its
    // first letters.
    const CasoReapertura casos[] = {
        {"RM", "RM", true}, {"rm", "RM", true}, {"NP", "NP", true}, {"RMS", "RM", false}, {"PR", "PR", false},
    };
    int n = 0;
    for (const CasoReapertura &c : casos) {
        // Pads to eight digits, 1 to 00000001. Each case gets its own number, since the applied
        // documents of earlier cases stay in the table.
        const QString nro = QStringLiteral("%1").arg(++n, 8, 10, QChar(u'0'));
        const QString origen = QStringLiteral("0003") + nro + QStringLiteral("R");
        // Stored as finished and with a date, so that reopening shows in both columns.
        cabecera(QString::fromLatin1(c.tipo), origen,
                 {{"FINALIZADA", 1}, {"FECHAFINALIZACION", "2026-01-02"}});
        documento(QStringLiteral("FC"), QStringLiteral("0001"), nro, QStringLiteral("B"));
        aplicado(c.lbl, origen);
        anular(QStringLiteral("FC"), QStringLiteral("0001"), nro, QStringLiteral("B"));
        const auto r = filas(
            QStringLiteral("SELECT FINALIZADA, FECHAFINALIZACION FROM V_MV_CPTE WHERE IDCOMPROBANTE = '") +
            origen + u'\'');
        ASSERT_EQ(r.size(), 1) << c.lbl;
        // Reopening clears the mark and the date together; without it both keep their stored
        // values. The row itself must still exist, which the assertion above checks first.
        EXPECT_EQ(r[0].value(QStringLiteral("FINALIZADA")).CBool(), !c.reabre) << c.lbl;
        EXPECT_EQ(r[0].value(QStringLiteral("FECHAFINALIZACION")).esNull(), c.reabre) << c.lbl;
    }
}

// Each table holds one row of the deleted key and one of another document, so an update that lost
// its filter would give 2 where 1 is expected.
TEST_F(AnulacionCpte, LiberaBonosMutualesYLaNotaDelProveedor)
{
    insertar(QStringLiteral("V_MV_BONOS_DETALLE"), {{"IDNC", k}});
    insertar(QStringLiteral("V_MV_BONOS_DETALLE"), {{"IDNC", "000100000099B"}});
    insertar(QStringLiteral("V_MV_MUTUALES"), {{"FACTURA", k}});
    insertar(QStringLiteral("V_MV_MUTUALES"), {{"FACTURA", "000100000099B"}});
    // Turns the literal into a QString so that the overload taking a statement is chosen, not the
    // one taking a table name.
    const auto libres = [this](const char *sql) { return cuenta(QString::fromLatin1(sql)); };

    // A credit note frees its vouchers, not the invoice's mutual-aid items.
    documento(QStringLiteral("NC"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));
    anular(QStringLiteral("NC"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));
    EXPECT_EQ(libres("SELECT * FROM V_MV_BONOS_DETALLE WHERE IDNC IS NULL"), 1);
    // The mutual-aid row already names this same key, yet it must wait for the invoice: the type
    // decides which of the two tables is freed.
    EXPECT_EQ(libres("SELECT * FROM V_MV_MUTUALES WHERE FACTURA IS NULL"), 0);
    // An invoice frees its mutual-aid items.
    documento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));
    anular(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));
    EXPECT_EQ(libres("SELECT * FROM V_MV_MUTUALES WHERE FACTURA IS NULL"), 1);

    // A debit note over a pending supplier note: that note's entry rows unreconciled, the rows
    // generated from it gone.
    const QString nota = QStringLiteral("000400000002A");
    // Two supplier notes start reconciled, and each has one generated AJ row below. Note 3 is the
    // control that must come through untouched.
    asiento(QStringLiteral("NCPE"), QStringLiteral("0004"), QStringLiteral("00000002"), QStringLiteral("A"),
            {{"CONCILIADO", 1}});
    asiento(QStringLiteral("NCPE"), QStringLiteral("0004"), QStringLiteral("00000003"), QStringLiteral("A"),
            {{"CONCILIADO", 1}});
    asiento(QStringLiteral("AJ"), QStringLiteral("0001"), QStringLiteral("00000001"), QStringLiteral("X"),
            {{"TC_ORIGEN", "NCPE"}, {"CPTE_ORIGEN", nota}});
    asiento(QStringLiteral("AJ"), QStringLiteral("0001"), QStringLiteral("00000002"), QStringLiteral("X"),
            {{"TC_ORIGEN", "NCPE"}, {"CPTE_ORIGEN", "000400000003A"}});
    documento(QStringLiteral("ND"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));
    // Must come before anular(): the label says which kind of document is applied, and the AP_
    // fields carry note 0004, 00000002, A.
    aplicado("NCPE", nota);
    anular(QStringLiteral("ND"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));
    // One unreconciled row in total, and the next check says it belongs to note 2. Taken alone,
    // neither would show that the right note was freed and the other left alone.
    EXPECT_EQ(libres("SELECT * FROM MV_ASIENTOS WHERE TC = 'NCPE' AND CONCILIADO = 0"), 1);
    EXPECT_EQ(
        libres("SELECT * FROM MV_ASIENTOS WHERE TC = 'NCPE' AND NUMERO = '00000002' AND CONCILIADO = 0"), 1);
    EXPECT_EQ(libres("SELECT * FROM MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE'"), 1);
}

TEST_F(AnulacionCpte, UnaSentenciaRechazadaNoBorraNada)
{
    documento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));
    // The link and the mutual-aid item give the other statements something to change, so a partial
    // deletion would be visible afterwards.
    vinculo(QStringLiteral("CBCT"), QStringLiteral("000200000005X"), QStringLiteral("FC"), k);
    insertar(QStringLiteral("V_MV_MUTUALES"), {{"FACTURA", k}});
    ejecutar(*db, QStringLiteral("DROP TABLE V_MV_RESERVAS")); // its delete comes after the header's
    std::map<QString, int> antes;
    // The dropped table is skipped because counting it would fail. string_view compares the
    // characters; comparing the pointers would not be reliable.
    for (const char *t : TablasAnulacion)
        if (std::string_view(t) != "V_MV_RESERVAS")
            antes[QString::fromLatin1(t)] = cuenta(t);
    // Declared outside the block so that it outlives both the error and the transaction.
    QString texto;
    {
        // There is no commit in this block. EXPECT_THROW swallows the error, and the closing brace
        // ends the transaction without keeping anything, so the counts have to be taken after it.
        ADODB::Transaccion tx(db->gCnn());
        EXPECT_THROW(AnulacionCompleta(anfitrion).Ejecutar(QStringLiteral("FC"), QStringLiteral("0001"),
                                                           QStringLiteral("00000010"), QStringLiteral("B"),
                                                           texto),
                     ErrorVB);
    }
    for (const auto &[tabla, n] : antes)
        EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM ") + tabla), n) << tabla.toStdString();
    // Row counts cannot show an UPDATE, so the release of the mutual-aid item is checked by its
    // value.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM V_MV_MUTUALES WHERE FACTURA IS NULL")), 0);
    EXPECT_TRUE(texto.contains(u"DELETE FROM V_MV_RESERVAS")) << "the statements are known before they run";
}

// Keys with quotes, comment marks or whole statements must match no document. Every case runs
// against the same stored invoice and the same first counts.
TEST_F(AnulacionCpte, ClavesHostilesSonValores)
{
    documento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("B"));
    const auto antes = conteos();
    struct CasoHostil {
        const char *suc, *nro, *letra, *lbl, *ap;
    };
    // The applied key is cut by position: "0001' OR 1=1 --" becomes 0001, then "' OR 1=1", then "
    // --". The odd characters thus reach the number and letter fields as well.
    const CasoHostil casos[] = {
        {"0001", "00000010' OR '1'='1", "B", "", ""},
        {"0001'--", "00000010", "B", "RM", "0001' OR 1=1 --"},
        {"0001", "00000099", "B", "RM", "000100000010B"}, // a number of no stored document
        {"0001", "00000010", "B' OR 'x'='x", "NCPE", "x'; DELETE FROM V_MV_CPTE; --"},
    };
    for (const CasoHostil &c : casos) {
        aplicado(c.lbl, QString::fromUtf8(c.ap));
        // anular() commits, so a row lost in one case would also be missing in the cases that
        // follow.
        anular(QStringLiteral("FC"), QString::fromUtf8(c.suc), QString::fromUtf8(c.nro),
               QString::fromUtf8(c.letra));
        EXPECT_EQ(conteos(), antes) << c.nro;
    }
    // The texts of the error log keep the values as literals.
    aplicado("RM", QStringLiteral("O'Brien      X"));
    QString texto;
    // Not committed on purpose of the check: just the text is examined, and invoice 99 does not
    // exist.
    ADODB::Transaccion tx(db->gCnn());
    AnulacionCompleta(anfitrion).Ejecutar(QStringLiteral("FC"), QStringLiteral("0001"),
                                          QStringLiteral("00000099"), QStringLiteral("B"), texto);
    // The name was cut into three fields, yet it shows up as a single literal with its blanks kept
    // and its quote doubled.
    EXPECT_TRUE(texto.contains(u"'O''Brien      X'"));
}

} // namespace

// The pending-documents toolbar's command on both engines: the filters of each button against a
// recording picker, the consolidated-pick questions, the transport refusal, the picked key and
// complement, the progress certificate, the order-note continuation, the supplier-debit batch and
// the refusal exit; the finishing steps of a load that reaches the end and the command's error trap.

#include "db/sentencia_texto.h"
#include "document/cargador_prueba.h"
#include "document/consulta/ventana_consulta.h"
#include "document/pendientes/tbrcargacpte.h"
#include "lookup/formularios_consulta.h"
#include "support/log_errores_prueba.h"
#include "util/avisoprogreso.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The picker's calls: the key and the filter it was given; it answers the document and complement
// set beforehand ("" for nothing chosen).
struct PickerGrabado {
    // The two lists grow together, one entry per opening of the window, so index 0 in both belongs
    // to the same call. An empty list proves that the command never opened the picker.
    QStringList claves;
    QStringList filtros;
    QString respuesta;
    QString complemento;
};

// The factory builds a new window for each opening and the command disposes of it, so the
// recording lives outside, in the referenced struct, and must outlive the window.
class VentanaGrabadora : public VentanaConsultaComprobantes {
public:
    explicit VentanaGrabadora(PickerGrabado &p) : m_p(p) {}
    void Mostrar() override
    {
        m_p.claves << Consulta.TC;
        // The filter is compared as text with its values written in as literals: an account O'Hara
        // is expected as 'O''Hara'.
        m_p.filtros << TextoSentencia(Consulta.Filtro.sentencia());
        // No dialog is shown and no user is awaited: the answer is left in Consulta before Mostrar
        // returns, which is where the command finds it. Tests must therefore set it before
        // pressing the button.
        Consulta.NroComprobante = m_p.respuesta;
        Consulta.IdComplemento = m_p.complemento;
    }

private:
    PickerGrabado &m_p;
};

// The lookup of progress certificates: it records its statement and answers the value set.
struct ListaGrabada {
    QStringList sentencias;
    QString valor;
};

class ListaDePrueba : public FormularioConsultaLista {
public:
    explicit ListaDePrueba(ListaGrabada &l) : m_l(l) {}
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        m_l.sentencias << TextoSentencia({sql, Parametros}); // the values as the literals they stand for
        // An empty string here plays the part of a list closed without a choice.
        ValorDevuelto = Valor(m_l.valor);
    }

private:
    ListaGrabada &m_l;
};

// The form as the command reaches it, scripted.
class AnfitrionDePrueba : public AnfitrionCargaCpte {
public:
    // Returned by value from Banderas(), so a test sets the flags before it presses a button.
    BanderasCargaCpte b;
    QString cuenta;
    QString tipo = QStringLiteral("FC");
    // Each call is kept in order, so a test can check the whole sequence: {false} is a command
    // that ended with the item off, {false, true} one that switched it off and then gave it back.
    QList<bool> grabar;
    int cuentaValidadaLimpia = 0;
    // A marker and not an empty string, because the command itself writes empty strings here: the
    // marker still in place means the setter was never called.
    QString certificado = QStringLiteral("sin tocar");
    QString complementoTransporte = QStringLiteral("sin tocar");
    // One switch for the four answers that can report a missing feature: the selective pick, the
    // price differences, the mutuals and the document load.
    bool disponible = true;
    // What FiltroOCPend answers. Without a value there is no extra condition; the cases that set
    // it start the text with " and ", as a piece to be appended to a filter.
    std::optional<QString> whr;
    QStringList selectivas;
    int mutuales = 0, bonos = 0, diferencias = 0;
    std::vector<DocumentoACargar> cargas;

    BanderasCargaCpte Banderas() override { return b; }
    QString Campo(const QString &DataField) override
    {
        // The field name is compared without regard to case, and any field other than CUENTA reads
        // as empty.
        return DataField.compare(u"CUENTA", Qt::CaseInsensitive) == 0 ? cuenta : QString();
    }
    QString FNTC() override { return tipo; }
    QString LblTC() override { return QString(); }
    bool AsignacionAutomaticaDeLoteING() override { return false; }
    void GrabarEnabled(bool Enabled) override { grabar << Enabled; }
    void LimpiaCuentaValidada() override { ++cuentaValidadaLimpia; }
    void LimpiaDesdeRemitoReparto() override {}
    void FijaCertificadoAvance(const QString &valor) override { certificado = valor; }
    void FijaIdComplementoTransporte(const QString &valor) override { complementoTransporte = valor; }
    bool ConsultaSelectiva(const Condicion &Filtro, const QString &TC) override
    {
        // Key and filter are joined with a bar so that one comparison covers both, as in
        // "PR|CUENTA = 'C1'".
        selectivas << TC + u'|' + TextoSentencia(Filtro.sentencia());
        return disponible;
    }
    bool VerificaDiferenciasPrecios() override
    {
        // The call is counted before the answer is given, so an unavailable check is still seen as
        // asked for.
        ++diferencias;
        return disponible;
    }
    bool CargarMutuales() override
    {
        ++mutuales;
        return disponible;
    }
    void CargaBonos(const QString &c) override
    {
        ++bonos;
        cuentaBonos = c;
    }
    void CargaNCPE(const QString &tc, const QString &id) override { notas << tc + u'|' + id; }
    QString cuentaBonos = QStringLiteral("sin pedir");
    QStringList notas;
    std::optional<QString> FiltroOCPend(bool) override { return whr; }
    FinCarga CargaComprobante(const DocumentoACargar &d, ModGlobal::TrampaErrores &) override
    {
        // Recorded before the hook and before the result is decided, so a load that throws, is
        // refused or is unavailable still counts. The retry test depends on this to tell one
        // attempt from two.
        cargas.push_back(d);
        if (alCargar)
            alCargar();
        // Unavailability wins over fin, so a test that clears disponible need not touch fin.
        return !disponible ? FinCarga::NoDisponible : fin;
    }
    void DeshabilitaInsercion() override { ++insercionDeshabilitada; }
    void Quenda_TrasRecogida() override { ++finPedidos; }
    void MuestraTotal() override { ++totales; }
    FinCarga fin = FinCarga::Completa;
    // Optional hook run inside the load; a test uses it to throw from the point where a real load
    // would fail.
    std::function<void()> alCargar;
    int insercionDeshabilitada = 0, finPedidos = 0, totales = 0;
    // The check for an empty list comes first because last() may not be called on one; a save item
    // never touched counts as not enabled.
    bool grabarAlFinal() const { return !grabar.isEmpty() && grabar.last(); }
};

class TbrCargaCpteTest : public prueba::ConCargador {
protected:
    void SetUp() override
    {
        ConCargador::SetUp();
        // The factories are static and outlast the fixture, so the previous ones are kept for
        // TearDown. These lambdas capture this and would refer to a destroyed picker or list if
        // they stayed installed.
        anteriorVentana =
            ConsultaCpte::fijarFabricaVentana([this] { return std::make_unique<VentanaGrabadora>(picker); });
        anteriorLista =
            VentanasConsulta::fijarFabricaLista([this] { return std::make_unique<ListaDePrueba>(lista); });
        h.b.gTituloClientes = QStringLiteral("TITC");
        h.b.gTituloProveedores = QStringLiteral("TITPROV");
    }
    void TearDown() override
    {
        // The factories go back before the base class is torn down, in the reverse order of SetUp.
        ConsultaCpte::fijarFabricaVentana(anteriorVentana);
        VentanasConsulta::fijarFabricaLista(anteriorLista);
        ConCargador::TearDown();
    }
    void pulsar(int boton)
    {
        // Each press gets a new command object. What carries over from one press to the next is
        // the state in h, cmn, picker and lista, which is why many tests reset some of these
        // between presses and others deliberately do not.
        TbrCargaCpte comando(h, cmn);
        comando.TbrCargaCpte_ButtonClick(boton);
    }

    PickerGrabado picker;
    ListaGrabada lista;
    AnfitrionDePrueba h;
    ConsultaCpte::FabricaVentana anteriorVentana;
    VentanasConsulta::FabricaLista anteriorLista;
};

TEST_F(TbrCargaCpteTest, EachButtonHandsThePickerItsKeyAndFilter)
{
    // One row of the table: the settings to write, an optional change to the form, and the key and
    // exact filter text expected. Spacing counts, including leading and double blanks.
    struct CasoFiltro {
        const char *nombre;
        int boton;
        const char *cuenta;
        std::vector<std::pair<const char *, const char *>> ajustes;
        std::function<void(AnfitrionDePrueba &)> preparar;
        const char *clave;
        const char *filtro;
    };
    // With a customer title account the PR, OT, RM and NP filters drop the account condition, and
    // "titc" matches TITC whatever its case; NP asks for CUENTA <> '' instead. FP and the
    // deliveries of button 8 keep the account even when it is TITC. For NCPE the short P1 gives
    // SECUENCIA = 1, while PROV0001 is matched as a full account.
    const CasoFiltro casos[] = {
        {"OT aprobadas sin importe 0",
         2,
         "C1",
         {{"RequiereAprobacionLiquidacion", "SI"}, {"OcultarOTImporte0EnConsulta", "si"}},
         {},
         "OT/PENDIENTES",
         " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND (APROBADO = 1) AND CUENTA = 'C1' AND  Importe > 0"},
        {"OT de tareas parciales",
         2,
         "",
         {{"OTFacturaTareasParciales", "SI"}},
         {},
         "OT/PENDIENTES",
         "  (IDCOMPLEMENTO = 0)"},
        {"OT desde un presupuesto",
         2,
         "",
         {},
         [](AnfitrionDePrueba &a) { a.tipo = QStringLiteral("PR"); },
         "OT/PENDIENTES",
         " (FINALIZADA = 0) AND (IDCOMPLEMENTO = 0)"},
        {"PR de la cuenta de título", 1, "titc", {}, {}, "PR/PENDIENTES", ""},
        {"OT de la cuenta de título",
         2,
         "TITC",
         {},
         {},
         "OT/PENDIENTES",
         " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0)"},
        {"RM de la cuenta de título",
         3,
         "TITC",
         {},
         {},
         "RM/PENDIENTES",
         "(ENCOMODATO = '0' OR ENCOMODATO IS NULL)"},
        {"NP de la cuenta de título",
         4,
         "TITC",
         {},
         {},
         "NP",
         "CUENTA <> '' AND (FINALIZADA = 0 AND ANULADA = 0 AND BLOQUEADA = 0)"},
        {"FP de la cuenta de título", 7, "TITC", {}, {}, "FP/PENDIENTES", "CUENTA = 'TITC'"},
        {"entregas de la cuenta de título", 8, "TITC", {}, {}, "RM/TRANSPORTE", "CUENTAPROVEEDOR = 'TITC'"},
        {"RM de una FC sin centro de distribución ni préstamos",
         3,
         "C1",
         {},
         [](AnfitrionDePrueba &a) { a.b.mCuentaCtroDist = QStringLiteral("CD1"); },
         "RM/PENDIENTES",
         "CUENTA = 'C1' AND CUENTA <> 'CD1' AND (ENCOMODATO = '0' OR ENCOMODATO IS NULL)"},
        {"RM pendientes de contado",
         3,
         "",
         {},
         [](AnfitrionDePrueba &a) { a.b.mRemitosContado = true; },
         "RM/PENDIENTES",
         "(ENCOMODATO = '0' OR ENCOMODATO IS NULL) AND (fecha=fechaestfin)"},
        {"RM prestados",
         3,
         "",
         {},
         [](AnfitrionDePrueba &a) { a.b.mDevolucionEnComodato = true; },
         "RM/PENDIENTES",
         "(ENCOMODATO = '1' ) and FINALIZADA = 0"},
        {"NCPE de una cuenta corta",
         5,
         "P1",
         {},
         [](AnfitrionDePrueba &a) { a.b.mCpteProveedor = true; },
         "NCPE",
         " (CONCILIADO = 0 OR CONCILIADO IS NULL) AND SECUENCIA = 1"},
        {"NCPE de una cuenta larga",
         5,
         "PROV0001",
         {},
         [](AnfitrionDePrueba &a) { a.b.mCpteProveedor = true; },
         "NCPE",
         " (CONCILIADO = 0 OR CONCILIADO IS NULL) AND CUENTA = 'PROV0001'"},
        {"NP preparadas del centro de distribución",
         4,
         "C1",
         {},
         [](AnfitrionDePrueba &a) {
             // Together with the account C1 these flags give a filter of four parts in fixed
             // order: account, business unit, not finalised, and the extra condition. The key is
             // the pending one, NP/PENDIENTES.
             a.b.mSoloPedidosPreparados = true;
             a.b.mSoloNotasPedidoCD = true;
             // The leading blanks are part of the value and must reach the filter unchanged, as '
             // 2'.
             a.b.gUnegocioDestino = QStringLiteral("   2");
             // The leading " and " is not doubled: the condition is expected once, joined with a
             // single AND.
             a.whr = QStringLiteral(" and substring(IDCOMPROBANTE,1,4) = '0001'");
         },
         "NP/PENDIENTES",
         "CUENTA = 'C1' AND UNEGOCIO = '   2' AND FECHAFINALIZACION IS NULL AND substring(IDCOMPROBANTE,1,4) "
         "= "
         "'0001'"},
        {"NP de transferencia sin cuenta",
         4,
         "",
         {},
         [](AnfitrionDePrueba &a) {
             // A transfer looks for notes whose destination is the form's own unit, so
             // gUnidadNegocio is compared with UNEGOCIO_DESTINO. The account is empty, so no
             // account condition appears, and the key is plain NP.
             a.b.mRemitoTransferencia = true;
             a.b.gUnidadNegocio = QStringLiteral("   1");
             a.whr = QStringLiteral(" and substring(IDCOMPROBANTE,5,8) = '00000007'");
         },
         "NP",
         "UNEGOCIO_DESTINO = '   1' AND FECHAFINALIZACION IS NULL AND substring(IDCOMPROBANTE,5,8) = "
         "'00000007'"},
        {"cuenta con apóstrofo", 7, "O'Hara", {}, {}, "FP/PENDIENTES", "CUENTA = 'O''Hara'"},
    };
    for (const CasoFiltro &k : casos) {
        // Settings live in the database and would otherwise leak from one row into the next; the
        // first row, for example, would leave the approval condition on for the later OT rows.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        for (const auto &[clave, valor] : k.ajustes)
            ajuste(clave, valor);
        // A new form also loses the title accounts given in SetUp, so they are set again, before
        // preparar so that a row could still change them.
        h = AnfitrionDePrueba();
        h.b.gTituloClientes = QStringLiteral("TITC");
        h.b.gTituloProveedores = QStringLiteral("TITPROV");
        h.cuenta = QString::fromUtf8(k.cuenta);
        // Rows written with {} hold an empty function, and calling that would throw.
        if (k.preparar)
            k.preparar(h);
        picker = PickerGrabado();
        pulsar(k.boton);
        // Fatal on purpose: the next lines read index 0, which does not exist if the picker was
        // not opened.
        ASSERT_EQ(picker.claves.size(), 1) << k.nombre;
        EXPECT_EQ(picker.claves[0], QString::fromUtf8(k.clave)) << k.nombre;
        EXPECT_EQ(picker.filtros[0], QString::fromUtf8(k.filtro)) << k.nombre;
        // Nothing chosen: the command ends with the save item off and nothing loaded.
        EXPECT_EQ(h.grabar, QList<bool>{false}) << k.nombre;
        EXPECT_TRUE(h.cargas.empty()) << k.nombre;
        // The validated account is cleared once even though nothing was picked, so this happens on
        // the way to the picker and does not depend on a choice.
        EXPECT_EQ(h.cuentaValidadaLimpia, 1) << k.nombre;
    }
}

TEST_F(TbrCargaCpteTest, ConsolidatedPicksAskOrGoStraightToTheSelectivePick)
{
    // Button 1 with the optional consolidated quotes: the four lines, No by default; Yes hands the
    // filter and "PR" on and ends.
    h.cuenta = QStringLiteral("C1");
    h.b.mFacPRConsOpcional = true;
    // The answer must be given before the press, because the question is asked and answered inside
    // pulsar.
    dialogos().responder(vbYes);
    pulsar(1);
    EXPECT_TRUE(picker.claves.isEmpty());
    EXPECT_EQ(h.selectivas, QStringList{QStringLiteral("PR|CUENTA = 'C1'")});
    const DialogoVisto v = dialogos().ultimo();
    EXPECT_EQ(v.titulo, QStringLiteral("Atención"));
    EXPECT_EQ(v.codigo, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(v.texto,
              QStringLiteral("¿Desea realizar una consulta de presupuestos consolidados?\r\n¿Confirma?\r\n"
                             "SI = Consulta de Presupuestos Consolidados\r\nNO = Consulta de Presupuestos "
                             "Individual"));
    // The form and picker are not reset: the first press left the picker's list empty, so the
    // single key found below comes from this second press.
    dialogos().responder(vbNo);
    pulsar(1);
    EXPECT_EQ(picker.claves, QStringList{QStringLiteral("PR/PENDIENTES")});

    // The consolidated delivery notes by default: button 2 goes straight to it, button 1 still
    // opens the single picker.
    h = AnfitrionDePrueba();
    picker = PickerGrabado();
    // No dialog answer is prepared here, since this default asks no question.
    h.b.mFacRMConsDefault = true;
    pulsar(2);
    EXPECT_EQ(h.selectivas, QStringList{QStringLiteral("OT| (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0)")});
    EXPECT_TRUE(picker.claves.isEmpty());
    pulsar(3);
    // The list still holds the entry of button 2, so two means that button 3 added one.
    EXPECT_EQ(h.selectivas.size(), 2);
    // The count covers the presses of buttons 2 and 3, so the price differences were checked for
    // just one of them.
    EXPECT_EQ(h.diferencias, 1);
    pulsar(1);
    EXPECT_EQ(picker.claves, QStringList{QStringLiteral("PR/PENDIENTES")});

    // Without the consolidated pick the notice was shown by the form, and the save item is on.
    h = AnfitrionDePrueba();
    h.b.mFacRMConsDefault = true;
    // The selective pick now answers false, and the command has to give the save item back instead
    // of leaving it off.
    h.disponible = false;
    pulsar(2);
    EXPECT_TRUE(h.grabarAlFinal());
}

TEST_F(TbrCargaCpteTest, TransportModeRefusesOtherKeys)
{
    h.b.mRemitoTransporte = true;
    // A document stands ready in the picker, so the empty list of loads below shows that the
    // refusal came first and not that nothing was chosen.
    picker.respuesta = QStringLiteral("000100000001X");
    dialogos().responder(vbOK);
    pulsar(3);
    EXPECT_TRUE(picker.claves.isEmpty());
    EXPECT_EQ(dialogos().ultimo().texto,
              QStringLiteral("No puede seleccionar este comprobante para los remitos de transporte"));
    EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(dialogos().ultimo().icono, vbInformation);
    EXPECT_EQ(h.grabar, QList<bool>{false});
    EXPECT_TRUE(h.cargas.empty());
    // Button 8 is the transport load's key.
    picker.complemento = QStringLiteral("2");
    // The same form is used again: the refused press loaded nothing, so one load means this one.
    // The picker key RM/TRANSPORTE becomes type RM with the Transporte kind of load.
    pulsar(8);
    ASSERT_EQ(h.cargas.size(), 1u);
    EXPECT_EQ(h.cargas[0].carga, DocumentoACargar::Transporte);
    EXPECT_EQ(h.cargas[0].TC, QStringLiteral("RM"));
    EXPECT_EQ(h.cargas[0].IdComplemento, QStringLiteral("2"));
    // The picked complement travels with the document, while the form's own transport complement
    // is reset to empty; the marker would still be here had the command not written it.
    EXPECT_EQ(h.complementoTransporte, QString());
}

TEST_F(TbrCargaCpteTest, ThePickedKeyAndComplementGoOnNormalised)
{
    struct CasoClavePicada {
        int boton;
        const char *complemento;
        const char *tc;
        const char *id;
    };
    // The complement is reduced to a number in text form: " 4" gives "4", while "abc", "x" and an
    // empty answer give "0". The type is the picker key without its suffix, so RM/PENDIENTES loads
    // as RM.
    const CasoClavePicada casos[] = {
        {3, "abc", "RM", "0"}, {7, "", "FP", "0"},  {1, " 4", "PR", "4"},
        {2, "1", "OT", "1"},   {4, "x", "NP", "0"},
    };
    for (const CasoClavePicada &k : casos) {
        h = AnfitrionDePrueba();
        picker.respuesta = QStringLiteral("000100000001X");
        picker.complemento = QString::fromUtf8(k.complemento);
        pulsar(k.boton);
        ASSERT_EQ(h.cargas.size(), 1u) << k.boton;
        EXPECT_EQ(h.cargas[0].carga, DocumentoACargar::Comun);
        EXPECT_EQ(h.cargas[0].TC, QString::fromUtf8(k.tc));
        // Unlike the complement, the document number must pass through unchanged, trailing letter
        // included.
        EXPECT_EQ(h.cargas[0].IdComprobante, QStringLiteral("000100000001X"));
        EXPECT_EQ(h.cargas[0].IdComplemento, QString::fromUtf8(k.id)) << k.boton;
        // Both values are cleared for every type in the table, not just for delivery notes, so
        // nothing from an earlier pick stays in the form.
        EXPECT_EQ(h.certificado, QString());
        EXPECT_EQ(h.complementoTransporte, QString());
    }
    // An answer of blanks ends the command with nothing changed.
    h = AnfitrionDePrueba();
    picker.respuesta = QStringLiteral("   ");
    pulsar(3);
    EXPECT_TRUE(h.cargas.empty());
    // The marker survives, which fixes the order: the answer is tested for blanks before the
    // certificate is cleared.
    EXPECT_EQ(h.certificado, QStringLiteral("sin tocar"));
    EXPECT_EQ(h.grabar, QList<bool>{false});
    // The load that is not built yet: the notice is the form's, the save item comes back on.
    h = AnfitrionDePrueba();
    // The load is still called, but answers NoDisponible.
    h.disponible = false;
    picker.respuesta = QStringLiteral("000100000001X");
    pulsar(3);
    EXPECT_TRUE(h.grabarAlFinal());
}

TEST_F(TbrCargaCpteTest, AProgressCertificateIsChosenOrTheWholeDeliveryNoteGoesOn)
{
    // The apostrophe checks that the account reaches the certificate query as a value: C'1 must
    // appear there as 'C''1'.
    h.cuenta = QStringLiteral("C'1");
    h.b.mUsaCertificadoAvance = true;
    picker.respuesta = QStringLiteral("000100000001X");
    lista.valor = QStringLiteral("3");
    pulsar(3);
    ASSERT_EQ(lista.sentencias.size(), 1);
    EXPECT_TRUE(lista.sentencias[0].contains(QStringLiteral("CUENTAPROVEEDOR = 'C''1'")))
        << lista.sentencias[0].toStdString();
    EXPECT_TRUE(lista.sentencias[0].contains(QStringLiteral("idcomprobante = '000100000001X'")));
    // The certificate is the type, the document number and a four-character number at the end.
    // Reading the tail as a number gives 3 without tying the test to the character used for
    // padding.
    EXPECT_EQ(Valor::Val(h.certificado.right(4)), 3);
    EXPECT_TRUE(h.certificado.startsWith(QStringLiteral("RM000100000001X")));
    ASSERT_EQ(h.cargas.size(), 1u);

    // Only the loads are cleared. The form keeps the certificate of the first press, so finding it
    // empty below proves that the second press removed it.
    h.cargas.clear();
    lista.valor.clear();
    dialogos().responder(vbOK);
    pulsar(3);
    EXPECT_EQ(h.certificado, QString());
    const DialogoVisto v = dialogos().ultimo();
    EXPECT_EQ(
        v.texto,
        QStringLiteral("NO HAY CERTIFICADOS DE AVANCE REGISTRADOS, SE EMITE EL COMPROBANTE POR EL TOTAL"));
    EXPECT_EQ(v.titulo, QStringLiteral("ATENCION"));
    EXPECT_EQ(v.icono, vbQuestion);
    EXPECT_EQ(v.botones, vbOKOnly);
    // The notice does not stop the command: without a certificate the whole delivery note is still
    // loaded.
    EXPECT_EQ(h.cargas.size(), 1u);
}

TEST_F(TbrCargaCpteTest, ContinuationsAndTheBatchSkipThePicker)
{
    // Button 4 with an order note's continuation: that note, complement "0", no picker.
    cmn.NPP_Cliente = QStringLiteral("C1");
    // Both fields are set and the picker has no answer prepared, so the load below can come only
    // from the continuation.
    cmn.NPP_IDCpte = QStringLiteral("000100000009X");
    pulsar(4);
    EXPECT_TRUE(picker.claves.isEmpty());
    ASSERT_EQ(h.cargas.size(), 1u);
    EXPECT_EQ(h.cargas[0].TC, QStringLiteral("NP"));
    EXPECT_EQ(h.cargas[0].IdComprobante, QStringLiteral("000100000009X"));
    EXPECT_EQ(h.cargas[0].IdComplemento, QStringLiteral("0"));
    // This route leaves the certificate alone, whereas a pick made through the picker clears it.
    EXPECT_EQ(h.certificado, QStringLiteral("sin tocar"));

    // A document picked through the picker is the one loaded; the continuation goes.
    h = AnfitrionDePrueba();
    // cmn is not reset by the test, so the two checks that follow the load show that the
    // continuation is gone once another document has been picked.
    picker.respuesta = QStringLiteral("000100000001X");
    pulsar(3);
    ASSERT_EQ(h.cargas.size(), 1u);
    EXPECT_EQ(h.cargas[0].TC, QStringLiteral("RM"));
    EXPECT_EQ(h.cargas[0].IdComprobante, QStringLiteral("000100000001X"));
    EXPECT_TRUE(cmn.NPP_Cliente.isEmpty());
    EXPECT_TRUE(cmn.NPP_IDCpte.isEmpty());

    // The supplier-debit batch: button 5 takes the record's document.
    h = AnfitrionDePrueba();
    // The previous press recorded a key and left an answer; both must go, or the check for an
    // unopened picker would fail.
    picker = PickerGrabado();
    h.b.mCpteProveedor = true;
    // The batch flag together with the supplier flag makes button 5 use mDebitoTC and mDebitoCpte
    // in place of a pick.
    h.b.gCargaPorLote = true;
    h.b.mDebitoTC = QStringLiteral("NCPE");
    h.b.mDebitoCpte = QStringLiteral("000200000005A");
    pulsar(5);
    EXPECT_TRUE(picker.claves.isEmpty());
    ASSERT_EQ(h.cargas.size(), 1u);
    EXPECT_EQ(h.cargas[0].carga, DocumentoACargar::NotaCreditoPendiente);
    EXPECT_EQ(h.cargas[0].IdComprobante, QStringLiteral("000200000005A"));
    // The record's note is taken into the form at the common end, and the pick finishes.
    EXPECT_EQ(h.notas, QStringList{QStringLiteral("NCPE|000200000005A")});
    EXPECT_EQ(h.finPedidos, 1);
    EXPECT_TRUE(h.grabarAlFinal());

    // A note picked in the picker; a refused load takes none.
    for (const AnfitrionCargaCpte::FinCarga fin :
         {AnfitrionCargaCpte::FinCarga::Completa, AnfitrionCargaCpte::FinCarga::Terminada}) {
        h = AnfitrionDePrueba();
        h.b.mCpteProveedor = true;
        // Completa and Terminada separate the load from the step after it: the load is called in
        // both cases, but the note goes into the form only after the first.
        h.fin = fin;
        picker.respuesta = QStringLiteral("000300000077B");
        pulsar(5);
        EXPECT_EQ(h.notas, fin == AnfitrionCargaCpte::FinCarga::Completa
                               ? QStringList{QStringLiteral("NCPE|000300000077B")}
                               : QStringList());
    }
}

TEST_F(TbrCargaCpteTest, ButtonsOfOtherRoutinesAndTheRefusalExit)
{
    // A form of type NP cannot be based on a delivery note. This refusal gives the save item back,
    // unlike the transport refusal, which leaves it off.
    h.tipo = QStringLiteral("NP");
    dialogos().responder(vbOK);
    pulsar(3);
    EXPECT_EQ(dialogos().ultimo().texto, QStringLiteral("NO PUEDE GENERAR UN PEDIDO BASADO EN UN REMITO!!!"));
    EXPECT_EQ(dialogos().ultimo().icono, 0);
    EXPECT_TRUE(h.grabarAlFinal());
    EXPECT_TRUE(picker.claves.isEmpty());

    h = AnfitrionDePrueba();
    // Button 6 loads no document through the picker; the form does the work and the save item is
    // on afterwards.
    pulsar(6);
    EXPECT_EQ(h.mutuales, 1);
    EXPECT_TRUE(h.grabarAlFinal());
    h = AnfitrionDePrueba();
    // The surrounding blanks must be trimmed before the account is handed on. Button 5 means
    // voucher books here because mCpteProveedor is off; with that flag on, the same button picks
    // an NCPE.
    h.cuenta = QStringLiteral(" C7 ");
    pulsar(5);
    EXPECT_EQ(h.bonos, 1);
    EXPECT_EQ(h.cuentaBonos, QStringLiteral("C7"));
    EXPECT_TRUE(h.grabarAlFinal()); // the voucher books end the command with the save item on
    EXPECT_TRUE(h.cargas.empty());
    EXPECT_TRUE(picker.claves.isEmpty());

    h = AnfitrionDePrueba();
    TbrCargaCpte comando(h, cmn);
    dialogos().responder(vbOK);
    // Called directly, with no button press before it, so the single true recorded in grabar is
    // the work of RechazaCarga itself.
    comando.RechazaCarga(QStringLiteral("El remito ya fue facturado"));
    const DialogoVisto v = dialogos().ultimo();
    EXPECT_EQ(v.texto, QStringLiteral("El remito ya fue facturado"));
    EXPECT_EQ(v.titulo, QStringLiteral("Aviso al Operador!!!"));
    EXPECT_EQ(v.icono, vbCritical);
    EXPECT_EQ(v.botones, vbOKOnly);
    EXPECT_EQ(h.grabar, QList<bool>{true});
}

// ---- The end of a pick -------------------------------------------------------------------------------

// A load that reaches the end gives the save item back, locks the insertion menus when the loaded
// lines may not grow, runs the order split's last step and shows the total of the lines loaded; a
// refused load ends before them.
TEST_F(TbrCargaCpteTest, ALoadThatReachesTheEndRunsTheFinishingSteps)
{
    // The flags and the load's result go in; deshabilitada is the number of calls expected to lock
    // insertion, and finaliza tells whether the finishing steps should run.
    struct CasoFinCarga {
        const char *nombre;
        int boton;
        AnfitrionCargaCpte::FinCarga fin;
        bool soloLineas, bloqueadas;
        int deshabilitada;
        bool finaliza;
    };
    using F = AnfitrionCargaCpte::FinCarga;
    // The rows show that mSoloLineasOrigen locks insertion for an order note (button 4) but not
    // for a delivery note (button 3), while mBloqueaLineasOrigen does lock it for a delivery note.
    // The refused row sets both flags and still expects no lock, because that load ends before the
    // check.
    const CasoFinCarga casos[] = {
        {"nota de pedido preparada", 4, F::Completa, true, false, 1, true},
        {"remito sin bloqueo", 3, F::Completa, false, false, 0, true},
        {"remito con renglones bloqueados", 3, F::Completa, false, true, 1, true},
        {"remito de cantidades de origen", 3, F::Completa, true, false, 0, true},
        {"rechazada", 4, F::Terminada, true, true, 0, false},
    };
    for (const CasoFinCarga &k : casos) {
        SCOPED_TRACE(k.nombre);
        h = AnfitrionDePrueba();
        h.b.gTituloClientes = QStringLiteral("TITC");
        h.fin = k.fin;
        h.b.mSoloLineasOrigen = k.soloLineas;
        h.b.mBloqueaLineasOrigen = k.bloqueadas;
        picker.respuesta = QStringLiteral("000100001234A");
        pulsar(k.boton);
        // Holds for the refused row too, since the form records the call before it answers.
        ASSERT_EQ(h.cargas.size(), 1u);
        EXPECT_EQ(h.insercionDeshabilitada, k.deshabilitada);
        EXPECT_EQ(h.finPedidos, k.finaliza ? 1 : 0);
        EXPECT_EQ(h.totales, k.finaliza ? 1 : 0);
        // The refused load leaves the save item as the start of the command set it. The
        // parentheses around the two-element list keep its comma from being read as a separator of
        // macro arguments.
        EXPECT_EQ(h.grabar, k.finaliza ? (QList<bool>{false, true}) : QList<bool>{false});
    }
}

// The command's one trap: the notice closed, the data layer's box labelled "TbarCargaCpte" with
// Abort, Retry and Ignore; Retry runs the failed step again, Abort ends without the finishing steps.
TEST_F(TbrCargaCpteTest, ADatabaseErrorOfAPickGoesToTheCommandsTrap)
{
    // The count is kept through a pointer because the object is handed over to AvisosProgreso and
    // the test can no longer reach it.
    struct AvisoContado : AvisoProgreso {
        int *cierres;
        explicit AvisoContado(int *c) : cierres(c) {}
        void CartelInicio(const QString &, bool) override {}
        void CartelMostrar(bool &, const std::optional<Valor> &, const std::optional<Valor> &,
                           const std::optional<Valor> &) override
        {
        }
        void CartelCerrar() override { ++*cierres; }
    };
    for (const int respuesta : {vbRetry, vbAbort}) {
        SCOPED_TRACE(respuesta);
        int cierres = 0;
        auto anterior = AvisosProgreso::instalar(std::make_unique<AvisoContado>(&cierres));
        h = AnfitrionDePrueba();
        int intentos = 0;
        // The first attempt fails and later ones succeed, so a Retry can run through to the end
        // instead of failing again.
        h.alCargar = [&] {
            if (++intentos == 1)
                throw ErrorVB(-2147217900, QStringLiteral("Tabla inexistente"), QStringLiteral("ADODB"));
        };
        picker.respuesta = QStringLiteral("000100001234A");
        dialogos().responder(respuesta);
        pulsar(3);
        // The previous notice goes back before any check, so that the counting one does not stay
        // installed with a pointer to cierres, a local of this turn of the loop.
        AvisosProgreso::instalar(std::move(anterior));
        const DialogoVisto v = dialogos().ultimo();
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("TbarCargaCpte")))
            << prueba::ultimaLineaLogErrores().toStdString();
        EXPECT_EQ(v.botones, vbAbortRetryIgnore);
        // One failure closes the notice once, whichever answer follows.
        EXPECT_EQ(cierres, 1);
        if (respuesta == vbRetry) {
            // The failed attempt was recorded before it threw, so the repeated step makes two;
            // with Abort the count stays at one.
            EXPECT_EQ(h.cargas.size(), 2u);
            EXPECT_EQ(h.finPedidos, 1);
            EXPECT_TRUE(h.grabarAlFinal());
        } else {
            EXPECT_EQ(h.cargas.size(), 1u);
            EXPECT_EQ(h.finPedidos, 0);
            EXPECT_EQ(h.insercionDeshabilitada, 0);
            EXPECT_EQ(h.grabar, QList<bool>{false}); // as it was when the error happened
        }
    }
}

} // namespace

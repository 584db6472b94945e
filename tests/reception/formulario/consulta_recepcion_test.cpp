// The reception's lookups: the pick list each subject's Tag opens, the conditions of the document
// pickers, what a choice writes back, the reception picker of the fill from an earlier reception and
// the real-charges button, on both engines.
#include "db/sentencia_texto.h"
#include "reception/recepcion_prueba.h"

#include "document/consulta/ventana_consulta.h"
#include "lookup/formularios_consulta.h"
#include "platform/ui/botones_vb.h"

#include <gtest/gtest.h>

namespace {

// What the lookups opened: the list statements with their returned column, the pickers' types and
// conditions; the answers scripted.
struct ConsultasGrabadasRecepcion {
    // Entries run in parallel: each list opened adds one to listas, textos and campos, each picker
    // one to tipos and filtros. The same index therefore describes the same window.
    QStringList listas, textos, campos, tipos, filtros;
    // An empty answer stands for a window closed without a choice.
    QString valorLista, valorPicker;
};

// Takes the place of the list window. Each lookup gets a new object from the factory, so what it
// saw is written through the reference into the fixture's record, which outlives it.
class ListaRecepcionPrueba : public FormularioConsultaLista {
public:
    explicit ListaRecepcionPrueba(ConsultasGrabadasRecepcion &g) : m_g(g) {}
    void DesmarcarTodos() override {}
    // Returns at once instead of waiting for an operator. The statement, its parameters and the
    // returned column must already be set when it is called, as they are recorded here.
    void MostrarModal() override
    {
        m_g.listas << TextoSentencia({sql, Parametros}); // the values bound as the literals they stand for
        // The statement is also kept with its parameters unfilled, so a test can show that typed
        // values are not part of the text.
        m_g.textos << sql;
        m_g.campos << CampoDevuelto;
        ValorDevuelto = Valor(m_g.valorLista);
    }

private:
    ConsultasGrabadasRecepcion &m_g;
};

// Does for the document pickers what ListaRecepcionPrueba does for lists: records the type and the
// conditions, then answers with the scripted number.
class PickerRecepcionPrueba : public VentanaConsultaComprobantes {
public:
    explicit PickerRecepcionPrueba(ConsultasGrabadasRecepcion &g) : m_g(g) {}
    void Mostrar() override
    {
        m_g.tipos << Consulta.TC;
        m_g.filtros << TextoSentencia(Consulta.Filtro.sentencia());
        // Written even when the scripted number is empty, which is how a picker closed without a
        // choice is played.
        Consulta.NroComprobante = m_g.valorPicker;
    }

private:
    ConsultasGrabadasRecepcion &m_g;
};

// Swaps both window factories for recording ones during each test. A test names the lookup subject
// with sujeto, runs a command of the form and then reads grabadas.
class ConsultaRecepcion : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        ConRecepcion::SetUp();
        // Installing a factory hands back the one in force, which is kept so that TearDown can put
        // it back.
        anteriorLista = VentanasConsulta::fijarFabricaLista(
            [this] { return std::make_unique<ListaRecepcionPrueba>(grabadas); });
        anteriorPicker = ConsultaCpte::fijarFabricaVentana(
            [this] { return std::make_unique<PickerRecepcionPrueba>(grabadas); });
    }
    void TearDown() override
    {
        // The recording factories capture this, so they must be out of use before the fixture is
        // destroyed.
        VentanasConsulta::fijarFabricaLista(anteriorLista);
        ConsultaCpte::fijarFabricaVentana(anteriorPicker);
        ConRecepcion::TearDown();
    }
    // The header box of that DataField becomes the lookup subject, as its focus makes it.
    void sujeto(Recepcion::EstadoRecepcion &f, const char *dataField)
    {
        f.TextoConsultaCaja = Recepcion::IndiceCampo(QString::fromLatin1(dataField), f.txtfields);
        // A negative index would become a huge one in the std::size_t cast below. ASSERT leaves
        // this helper but not the calling test, which goes on with the subject half set.
        ASSERT_GE(f.TextoConsultaCaja, 0);
        f.TextoConsultaEditor = nullptr;
        f.TextoConsultaTag = f.txtfields[std::size_t(f.TextoConsultaCaja)].Tag;
    }
    // The subject is a grid's cell editor instead of a header box: the index goes to -1 and the
    // pointer is set, the reverse of the other overload. The Tag is written both on the editor and
    // in the form's state.
    void sujeto(Recepcion::EstadoRecepcion &f, EditorCelda &editor, const char *tag)
    {
        editor.setProperty("Tag", QString::fromLatin1(tag));
        f.TextoConsultaCaja = -1;
        f.TextoConsultaEditor = &editor;
        f.TextoConsultaTag = QString::fromLatin1(tag);
    }
    int abiertas() const { return int(grabadas.listas.size() + grabadas.tipos.size()); }

    ConsultasGrabadasRecepcion grabadas;
    VentanasConsulta::FabricaLista anteriorLista;
    ConsultaCpte::FabricaVentana anteriorPicker;
};

TEST_F(ConsultaRecepcion, ConsultarAbreLaListaDeLaEtiquetaDelCampo)
{
    auto f = formulario();
    DialogosDePrueba dialogos;
    // Boxes without a lookup and the number boxes open nothing, and nothing is "not implemented".
    for (const char *campo : {"MATRICULA", "SERIE", "SUCURSAL", "NUMERO", "IDCOMPLEMENTO"}) {
        SCOPED_TRACE(campo);
        sujeto(*f, campo);
        QString tecla = QStringLiteral("CONSULTAR");
        f->UtilJix1_click(tecla);
        // The record is not cleared between passes, so a window opened by an earlier field would
        // also show up here.
        EXPECT_EQ(abiertas(), 0);
    }
    sujeto(*f, f->txtEdit3, "MA_CUENTAS/SOLOIMPUTABLES");
    f->CmdConsultar();
    EXPECT_EQ(abiertas(), 0);
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // The first lookup after a save is the customers' on CUENTA; the next one acts on its subject.
    sujeto(*f, "MATRICULA");
    // MATRICULA opens nothing by itself, as the loop above shows, so the list that appears now
    // comes from this flag.
    f->mConsultarClientes = true;
    f->CmdConsultar();
    EXPECT_FALSE(f->mConsultarClientes);
    EXPECT_EQ(f->Foco, QStringLiteral("CUENTA"));
    ASSERT_EQ(grabadas.listas.size(), 1);
    EXPECT_TRUE(grabadas.listas[0].contains(QStringLiteral("VT_CLIENTES"), Qt::CaseInsensitive))
        << grabadas.listas[0].toStdString();
    EXPECT_EQ(grabadas.campos[0].compare(QStringLiteral("CODIGO"), Qt::CaseInsensitive), 0);
    // The subject is set again because the customers' lookup sent Foco to CUENTA. The count stays
    // at 1: the flag was used up and MATRICULA has no list.
    sujeto(*f, "MATRICULA");
    f->CmdConsultar();
    EXPECT_EQ(grabadas.listas.size(), 1);
}

TEST_F(ConsultaRecepcion, ConUsaConsultaLikeLosClientesSeBuscanPorElTextoTipeado)
{
    ajuste("UsaConsultaLIKE", "SI");
    auto f = formulario();
    sujeto(*f, "CUENTA");
    f->Texto(QStringLiteral("CUENTA")) = QStringLiteral("GARCIA");
    // The search by typed text runs through the customers' saved columns: without them it says so
    // and lists the plain table.
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f->CmdConsultar();
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("No hay seleccionados campos personalizados para la consulta de Clientes"));
    EXPECT_EQ(grabadas.listas.size(), 1);
}

// One form set-up and the condition fragments its picker must and must not carry. The Tag goes on
// the txtEdit3 editor, the other values into header boxes.
struct CasoPickerRecepcion {
    const char *tag, *cuenta, *letra;
    const char *tipo;
    std::vector<const char *> contiene, noContiene;
    const char *fecha = "05/03/2026";
};

TEST_F(ConsultaRecepcion, LosSelectoresDeComprobantesFiltranPorElCliente)
{
    // With letter E, OT_E asks for = 'E' and sets no date limit; with B it asks for <> 'E' and
    // dates up to the form's. The date fragment has no closing quote, so it also matches when a
    // time follows. With an empty account, REC has no CUENTA condition at all, and a quote in the
    // account is doubled: O'BRIEN gives 'O''BRIEN'.
    const std::vector<CasoPickerRecepcion> casos = {
        {"REC", "", "", "REC", {"ANULADA = 0", "PRVENTA IS NULL OR PRVENTA = ''"}, {"CUENTA"}},
        {"REC", "C1", "", "REC", {"CUENTA = 'C1'", "ANULADA = 0", "PRVENTA IS NULL"}, {}},
        {"REC", "O'BRIEN", "", "REC", {"CUENTA = 'O''BRIEN'"}, {}},
        {"OT_E", "C1", "E", "OT", {"= 'E'", "CUENTA = 'C1'"}, {"<> 'E'", "FECHA"}},
        {"OT_E", "C1", "B", "OT", {"<> 'E'", "CUENTA = 'C1'", "FECHA <= '2026-03-05"}, {"= 'E'"}},
        // The short date the form's set-up writes into the box.
        {"OT_E", "C1", "B", "OT", {"FECHA <= '2026-03-05"}, {}, "05/03/26"},
        {"OT", "C1", "", "OT", {"<> 'E'"}, {}},
        {"NROPRCOSTO", "C1' OR '1'='1", "", "PR", {"anticipo = 1", "CUENTA = 'C1'' OR ''1''=''1'"}, {}},
    };
    for (const CasoPickerRecepcion &c : casos) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.cuenta + " " + c.letra);
        // Emptied for each case, so that index 0 below belongs to this case's picker.
        grabadas = {};
        auto f = formulario();
        f->Texto(QStringLiteral("CUENTA")) = QString::fromLatin1(c.cuenta);
        f->Texto(QStringLiteral("LETRA")) = QString::fromLatin1(c.letra);
        f->Texto(QStringLiteral("Fecha")) = QString::fromLatin1(c.fecha);
        sujeto(*f, f->txtEdit3, c.tag);
        f->CmdConsultar();
        // Stops the test before index 0 is read from an empty list.
        ASSERT_EQ(grabadas.tipos.size(), 1);
        EXPECT_EQ(grabadas.tipos[0], QString::fromLatin1(c.tipo));
        for (const char *t : c.contiene)
            EXPECT_TRUE(grabadas.filtros[0].contains(QString::fromLatin1(t)))
                << grabadas.filtros[0].toStdString();
        for (const char *t : c.noContiene)
            EXPECT_FALSE(grabadas.filtros[0].contains(QString::fromLatin1(t)))
                << grabadas.filtros[0].toStdString();
    }
}

TEST_F(ConsultaRecepcion, ElSelectorDeRecepcionesLlenaLaRecepcionAsociada)
{
    auto f = formulario();
    f->Texto(QStringLiteral("CUENTA")) = QStringLiteral("C1");
    grabadas.valorPicker = QStringLiteral("0001000000015A");
    // No subject is set: this command opens the REC picker and writes into NROCOMPROBANTEASOCIADO
    // whatever the subject is.
    f->CmdConsultar2();
    ASSERT_EQ(grabadas.tipos.size(), 1);
    EXPECT_EQ(grabadas.tipos[0], QStringLiteral("REC"));
    EXPECT_TRUE(grabadas.filtros[0].contains(QStringLiteral("CUENTA = 'C1'")));
    EXPECT_EQ(f->Texto(QStringLiteral("NROCOMPROBANTEASOCIADO")), QStringLiteral("0001000000015A"));
    // Closed without a choice: the box is emptied.
    grabadas.valorPicker.clear();
    f->CmdConsultar2();
    EXPECT_EQ(f->Texto(QStringLiteral("NROCOMPROBANTEASOCIADO")), QString());
}

// The editor's text before and after the lookup, with the two possible answers: lista from a list
// window, fecha from the date window.
struct CasoEleccionRecepcion {
    const char *tag, *antes, *lista, *fecha;
    const char *despues;
};

TEST_F(ConsultaRecepcion, LoElegidoSeEscribeEnElSujeto)
{
    // The other-concepts editor keeps what the lookup wrote without confirming it.
    const std::vector<CasoEleccionRecepcion> casos = {
        {"v_ta_tareas", "", "T1     ", "", "T1"},   {"Fecha", "", "", " 05/03/2026", " 05/03/2026"},
        {"V_TA_VENDEDORES", "x", "   7 ", "", "7"}, {"V_TA_VENDEDORES", "x", "", "", "x"},
        {"V_MA_PRECIOS", "x", "   1", "", "1"},     {"ma_cuentassuc", "x", "", "", "x"},
        {"V_MA_ARTICULOS", "tornillo", "", "", ""},
    };
    // List codes are trimmed, so "   7 " is written as 7, while the date keeps its leading blank.
    // Without a choice the text x stays, except for articles, where the typed tornillo is cleared.
    for (const CasoEleccionRecepcion &c : casos) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.lista + c.fecha);
        // Must come before the answer is scripted, since it empties valorLista along with the
        // records.
        grabadas = {};
        grabadas.valorLista = QString::fromLatin1(c.lista);
        // The date does not come through the recording factories but from the base fixture's
        // ventana.
        ventana.fechaElegida = QString::fromLatin1(c.fecha);
        auto f = formulario();
        EditorCelda &e = f->txtEdit3;
        e.setText(QString::fromLatin1(c.antes));
        sujeto(*f, e, c.tag);
        f->CmdConsultar();
        EXPECT_EQ(e.text(), QString::fromLatin1(c.despues));
    }
}

TEST_F(ConsultaRecepcion, LosCodigosTipeadosEntranComoLiterales)
{
    auto f = formulario();
    // The quotes in this account would end a literal early. Rendered as a bound value they are
    // doubled, giving 'C1'' OR ''1''=''1', one single string.
    f->Texto(QStringLiteral("CUENTA")) = QStringLiteral("C1' OR '1'='1");
    sujeto(*f, "SucursalCuenta");
    f->CmdConsultar();
    ASSERT_EQ(grabadas.listas.size(), 1);
    EXPECT_TRUE(grabadas.listas[0].contains(QStringLiteral("'C1'' OR ''1''=''1'")))
        << grabadas.listas[0].toStdString();
    EXPECT_EQ(f->Texto(QStringLiteral("SucursalCuenta")), QString());
    // The special article lookup with a typed list code: quoted, and the Tag is left as articles'.
    f->Texto(QStringLiteral("IdLista")) = QStringLiteral("1'; DELETE FROM V_MA_PRECIOS --");
    sujeto(*f, f->txtEdit2, "v_ma_articulos");
    // 122 is the key code of F11.
    int tecla = 122;
    f->Form_KeyDown(tecla, 0);
    // The first lookup's entry is still there, so this list is the second one, at index 1.
    ASSERT_EQ(grabadas.listas.size(), 2);
    EXPECT_TRUE(grabadas.listas[1].contains(QStringLiteral("'1''; DELETE FROM V_MA_PRECIOS --'")))
        << grabadas.listas[1].toStdString();
    // The Tag was set in lower case and comes back in capitals.
    EXPECT_EQ(f->txtEdit2.property("Tag").toString(), QStringLiteral("V_MA_ARTICULOS"));
    // Neither code is part of the statements' text.
    for (const QString &texto : std::as_const(grabadas.textos))
        EXPECT_FALSE(texto.contains(u'\'')) << texto.toStdString();
}

// Same key and subject as in the test before, but with no code in IdLista: no window opens, yet
// the Tag is still put in capitals.
TEST_F(ConsultaRecepcion, F11SinListaDePreciosNoAbreNada)
{
    auto f = formulario();
    sujeto(*f, f->txtEdit2, "v_ma_articulos");
    int tecla = 122;
    f->Form_KeyDown(tecla, 0);
    EXPECT_EQ(abiertas(), 0);
    EXPECT_EQ(f->TextoConsultaTag, QStringLiteral("V_MA_ARTICULOS"));
    EXPECT_EQ(f->txtEdit2.property("Tag").toString(), QStringLiteral("V_MA_ARTICULOS"));
}

TEST_F(ConsultaRecepcion, UnCodigoElegidoEnElEncabezadoSeValida)
{
    // The code is stored padded with blanks to four characters. The box ends up showing a bare 8,
    // and the name on the label shows that the padded row was found from it.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_VENDEDORES (IdVendedor, NOMBRE) VALUES ('   8', 'Luis Diaz')"));
    auto f = formulario();
    sujeto(*f, "IdVendedor");
    grabadas.valorLista = QStringLiteral("   8 ");
    DialogosDePrueba dialogos;
    f->CmdConsultar();
    EXPECT_EQ(grabadas.campos, QStringList{QStringLiteral("IdVendedor")});
    EXPECT_EQ(f->Texto(QStringLiteral("IdVendedor")), QStringLiteral("8"));
    EXPECT_EQ(f->lblVendedor, QStringLiteral("Luis Diaz"));
    EXPECT_FALSE(f->mError);
    // The focus goes on from the box, as after typing the code and Enter.
    EXPECT_EQ(f->PasaFocoDesde, Recepcion::IndiceCampo(QStringLiteral("IdVendedor"), f->txtfields));
}

TEST_F(ConsultaRecepcion, LosCargosRealesMuestranElTotalDeLaCuenta)
{
    // C001 has two rows, 100 + 50.5, so 150,50 shows that the balances are added up. C009 has no
    // rows and stands for the zero total.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C001', 100), "
                                 "('C001', 50.5), ('C002', 7)"));
    auto f = formulario();
    // The account, from the toolbar or from the account's validation, and what is told (empty:
    // nothing).
    const auto ver = [&](const char *cuenta, bool desdeCuenta, const QString &esperado) {
        SCOPED_TRACE(std::string(cuenta) + (desdeCuenta ? " desde la cuenta" : " desde la barra"));
        f->Texto(QStringLiteral("CUENTA")) = QString::fromLatin1(cuenta);
        // A new recorder for each call, so the count of boxes seen below covers this call alone.
        DialogosDePrueba dialogos;
        if (!esperado.isEmpty())
            dialogos->responder(vbOK);
        // Two ways to the same total: true marks the call made on the account's validation, and
        // button 2 is the toolbar's.
        if (desdeCuenta)
            f->Muestra_Cargos_Reales(true);
        else
            f->TbarIMP_ButtonClick(2);
        if (esperado.isEmpty()) {
            EXPECT_TRUE(dialogos->vistos().isEmpty());
            return;
        }
        // Inside the lambda a failed ASSERT ends this call only, and the later ver calls still
        // run.
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Control de Cargos Reales"));
        EXPECT_EQ(dialogos->ultimo().texto, esperado);
    };
    const QString c001 = QStringLiteral("Cargos reales pendientes de la cuenta C001: $ 150,50");
    // The blanks around the typed account are gone in the message and do not keep its rows from
    // being found.
    ver(" C001 ", false, c001);
    ver("C001", true, c001);
    // A zero total: told from the toolbar, never on the account's validation.
    ver("C009", false, QStringLiteral("Cargos reales pendientes de la cuenta C009: $ 0,00"));
    ver("C009", true, QString());
    // Changed with the form already open and in lower case, the setting still takes effect on the
    // next call. It silences zero totals from the toolbar, while C002 with 7 is still told.
    ajuste("IgnorarCrealesSiCero", "si");
    ver("C009", false, QString());
    ver("C002", false, QStringLiteral("Cargos reales pendientes de la cuenta C002: $ 7,00"));
    {
        DialogosDePrueba dialogos;
        f->TbarIMP_ButtonClick(1);
        EXPECT_TRUE(dialogos->vistos().isEmpty());
    }
    // CUENTA still holds C002 from the last call, whose 7 would be told otherwise. While a
    // reception is being modified, the notice takes the place of the total.
    f->mModificacion = true;
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f->TbarIMP_ButtonClick(2);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Los cargos reales podrá visualizarlos unicamente al "
                                                       "grabar las modificaciones realizadas..."));
}

} // namespace

// The customer's mutual-aid vouchers loaded as other-concepts lines, on both engines: the account
// setting missing, unknown or given by its optional code; the lines of the ticked vouchers with
// their detail, amounts and marks, the first in the blank entry row; the amount without VAT by the
// customer's VAT condition; a lookup without the key column; a voucher already in the grid or
// without amount; a cancelled lookup; hostile accounts, societies and notes.
#include "document/pendientes/mutuales.h"

#include "document/cargador_prueba.h"
#include "document/grilla/area_lineas.h"
#include "document/pendientes/carga_pendiente.h"
#include "lookup/formularios_consulta.h"
#include "platform/ado/ado.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace {

// Drives Mutuales::CargarMutuales through a fake sales form and a fake list window, with the
// vouchers and accounts in a real database. The load reads the customer and VAT data from the
// form, opens the window made by the installed factory, and turns the values returned into rows of
// the other-concepts grid. The window runs the SQL and parameters it is given, so the load's own
// filter decides what is listed. OperadorMutuales carries the operator's choices into the window
// and brings back what it saw. The grid persists between loads within a test, and several checks
// depend on that.
class AreaMutuales : public AnfitrionAreaLineas {
public:
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QString(); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }
};

// The sales form as the load reaches it: header fields in a map, the two VAT rates.
class FormaMutuales : public AnfitrionCargaPendiente {
public:
    // Keeps a reference to the line area, which therefore has to outlive the form.
    FormaMutuales(AreaLineas &area) : m_area(area) {}

    // Keys are upper case because Campo and FijaCampo convert the name first; a test that writes
    // here directly must use upper case too. A field never set reads as an empty string.
    std::map<QString, QString> campos;
    double piva = 21, pivaRec = 10.5;
    int otrosConceptos = 0;

    BanderasCargaPendiente Banderas() override { return {}; }
    QString FNTC() override { return QStringLiteral("FC"); }
    QString Campo(const QString &d) override { return campos[d.toUpper()]; }
    void FijaCampo(const QString &d, const QString &t) override { campos[d.toUpper()] = t; }
    void ValidaCampo(const QString &) override {}
    void GrabarEnabled(bool) override {}
    bool RepartoPorRemito() override { return false; }
    void DetalleAplicacion() override {}
    std::optional<QString> ObtieneFiltroTareasOT(const QString &, const QString &) override
    {
        return QString();
    }
    void AplicaEstado(const EstadoCargaPendiente &) override {}
    void IniciaGrillas(const QString &) override {}
    // Returned by reference, so a caller can change the run held by this form.
    std::int16_t &IdRepartoRM() override { return m_reparto; }
    void SeleccionaMonedaLegal() override {}
    void MonedaConvertida() override {}
    AreaLineas &Lineas() override { return m_area; }
    std::optional<double> ControlStock(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    void IngresaArticulo(int, const QString &) override {}
    void Sincroniza() override {}
    void FijaLblTC(const QString &) override {}
    void FijaCargaDesdePendientes(bool) override {}
    void FijaCabecera(std::shared_ptr<ADODB::Recordset>) override {}
    void FijaNroReparto(std::int16_t) override {}
    void AsignaDatosEncabezadoCpte(ADODB::Recordset &) override {}
    void FijaExentos(int, int, int) override {}
    void DetalleOn(bool) override {}
    void VerificaDiferenciasPrecios() override {}
    void FijaIdComplementoTransporte(const QString &) override {}
    bool HayCargaDeEntregas() override { return false; }
    void AsignarDatosComprobantePendientesENtrega(ClsCmnCptes::ArgumentosCarga &) override {}
    double PorcIVA() override { return piva; }
    double PorcIVARec() override { return pivaRec; }
    void FijaPorcIVANotaProveedor(double) override {}
    void ValidaOtroConcepto() override {}
    QString ConsultaBonos(const QString &) override { return QString(); }
    // Counts the calls, so a test can tell that a load ended by showing the other-concepts grid.
    void MuestraOtrosConceptos() override { ++otrosConceptos; }

private:
    AreaLineas &m_area;
    std::int16_t m_reparto = 0;
};

// What the list window was asked and what the operator did there.
struct OperadorMutuales {
    bool cancela = false;
    bool sinId = false;                        // the saved query lacks the Id column
    std::optional<std::set<QString>> tildados; // unset: every row listed is ticked
    // Grows with each window opened and is not cleared between loads, so it describes a single
    // load only after the first one.
    QStringList listados;
    int ventanas = 0;
    bool casillas = false;
    QString campoDevuelto;
};

// Takes the place of the list window: instead of waiting for a user it runs the query at once and
// fills in the result as OperadorMutuales dictates.
class ListaMutuales : public FormularioConsultaLista {
public:
    explicit ListaMutuales(OperadorMutuales &o) : m_o(o) {}
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        ++m_o.ventanas;
        m_o.casillas = CheckBoxes;
        m_o.campoDevuelto = CampoDevuelto;
        ADODB::Recordset rs;
        QString consulta = sql;
        // The query really runs with its parameters, so the quote in the customer's account would
        // break it if it were joined into the text.
        gDB_Dll().AbrirRecordsetConParametros(consulta, rs, Parametros);
        Valores = nuevaColeccion();
        // The state is checked first because a query that failed to open leaves no rows to walk.
        while (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            const QString id = rs.Fields(QStringLiteral("ID")).Value().textoNoNulo().trimmed();
            // Recorded before looking at the ticks: listados shows what the query returned,
            // Valores what the operator chose.
            m_o.listados << id;
            // With sinId each ticked row still adds a value, but a blank one, which is how the
            // load finds out that the key column is absent.
            if (!m_o.tildados || m_o.tildados->count(id))
                Valores->append(Valor(m_o.sinId ? QString() : id));
            rs.MoveNext();
        }
        // Cancelling leaves a null collection, unlike accepting with nothing ticked, which leaves
        // an empty one.
        if (m_o.cancela)
            Valores.reset();
        // The null test comes first because a cancelled window has no collection to ask.
        ValorDevuelto = Valores && !Valores->isEmpty() ? Valores->first() : Valor(QString());
    }

private:
    OperadorMutuales &m_o;
};

// The quote puts a hostile account in each query for this customer's vouchers.
const QString CuentaMutuales = QStringLiteral("C'1");

// Prepares the form, the grids and the destination account, and swaps the list window's factory
// for the duration of each test.
class MutualesCarga : public prueba::ConCargador {
protected:
    void SetUp() override
    {
        ConCargador::SetUp();
        // Installing the factory returns the previous one, kept for TearDown. The lambda reads op
        // through this, so each window made shares the test's choices and records.
        m_fabrica = VentanasConsulta::fijarFabricaLista([this]() -> std::unique_ptr<FormularioConsultaLista> {
            return std::make_unique<ListaMutuales>(op);
        });
        forma.campos[QStringLiteral("CUENTA")] = CuentaMutuales;
        forma.campos[QStringLiteral("CONDICIONIVA")] = QStringLiteral("1");
        // Ties the area's three grids and edit boxes to cmn before any load; the blank entry row
        // that the tests expect exists from here on.
        cmn.InicializaGrids(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &area.txtEdit,
                            &area.txtEdit2, &area.txtEdit3, medidorFijo(100), QStringLiteral("FC"));
        // The account can be configured by its code or by the optional code MUT; the quote in the
        // code must reach the grid unchanged.
        insertar(QStringLiteral("MA_CUENTAS"),
                 {{"CODIGO", "4.1'01"}, {"CodigoOpcional", "MUT"}, {"DESCRIPCION", "Mutuales a facturar"}});
    }
    void TearDown() override
    {
        // The installed lambda points at this fixture, so it has to be taken out before the
        // fixture is destroyed.
        VentanasConsulta::fijarFabricaLista(std::move(m_fabrica));
        ConCargador::TearDown();
    }
    // By default a voucher has no notes and a null invoice, which counts as unbilled; the
    // society's name carries a quote.
    void vale(int id, const QString &cuenta, const Valor &importe, const Valor &notas = Valor::Null(),
              const Valor &factura = Valor::Null(), const char *mutual = "OS'DE")
    {
        insertar(QStringLiteral("V_MV_MUTUALES"), {{"ID", id},
                                                   {"CUENTA", cuenta},
                                                   {"IdMutual", mutual},
                                                   {"observaciones", notas},
                                                   {"Importe", importe},
                                                   {"FACTURA", factura}});
    }
    // Rows of the other-concepts grid: columns 0 to 5.
    QStringList conceptos() const
    {
        // One string per row with its six columns joined by bars, so an untouched entry row reads
        // as five bars.
        QStringList r;
        const GrillaFlex &g = area.MSFlexGrid3;
        for (int f = 1; f < g.Rows(); ++f) {
            QStringList c;
            for (int col = 0; col <= ColOtroConcepto::Libre; ++col)
                c << g.TextMatrix(f, col);
            r << c.join(u'|');
        }
        return r;
    }

    OperadorMutuales op;
    // The declaration order matters: area refers to anfitrionArea and forma to area, and members
    // are destroyed in reverse order.
    AreaMutuales anfitrionArea;
    AreaLineas area{anfitrionArea, cmn};
    FormaMutuales forma{area};

private:
    VentanasConsulta::FabricaLista m_fabrica;
};

TEST_F(MutualesCarga, CuentaDeMutualesFaltanteODesconocida)
{
    struct CasoCuenta {
        const char *ajuste; // nullptr: no setting
        const char *mensaje;
    };
    // A setting made of spaces counts as missing, and an unknown account is quoted in the message
    // without its surrounding spaces.
    const CasoCuenta casos[] = {
        {nullptr, "Debe configurar la cuenta para Mutuales a Facturar desde configuración del sistema"},
        {"   ", "Debe configurar la cuenta para Mutuales a Facturar desde configuración del sistema"},
        {" 9.9'9 ", "La cuenta configurada 9.9'9 no existe. Debe configurar correctamente la cuenta para "
                    "Mutuales a Facturar desde configuración del sistema"},
    };
    // This voucher could be loaded, so the empty grid in each case is due to the account and not
    // to a lack of vouchers.
    vale(1, CuentaMutuales, 121);
    for (const CasoCuenta &k : casos) {
        SCOPED_TRACE(k.ajuste ? k.ajuste : "none");
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'CuentaMutuales'"));
        if (k.ajuste)
            ajuste("CuentaMutuales", k.ajuste);
        dialogos().responder(vbOK);
        Mutuales::CargarMutuales(forma);
        EXPECT_EQ(dialogos().ultimo().texto, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Aviso al Usuario"));
        EXPECT_EQ(dialogos().ultimo().icono, vbInformation);
        // The account is checked before the window opens, so the operator is not asked to tick
        // vouchers that cannot be loaded.
        EXPECT_EQ(op.ventanas, 0);
        EXPECT_EQ(conceptos(), QStringList{QStringLiteral("|||||")});
    }
}

TEST_F(MutualesCarga, LineasDeLosValesTildados)
{
    ajuste("CuentaMutuales", "MUT"); // the optional code: the lines carry the account's own code
    vale(3, CuentaMutuales, 121, QStringLiteral("plan 'B'"));
    vale(4, CuentaMutuales, 60.5);
    vale(5, CuentaMutuales, 10, Valor::Null(), QStringLiteral("000100000001A")); // billed
    vale(6, QStringLiteral("C2"), 10);                                           // another customer's
    vale(7, CuentaMutuales, 10, Valor::Null(), QString());                       // empty mark: unbilled
    op.tildados = std::set<QString>{QStringLiteral("3"), QStringLiteral("4")};
    Mutuales::CargarMutuales(forma);
    EXPECT_TRUE(op.casillas);
    EXPECT_EQ(op.campoDevuelto, QStringLiteral("Id"));
    EXPECT_EQ(forma.otrosConceptos, 1);
    // Sorted because the order in which the query lists the vouchers is not part of what is
    // checked.
    op.listados.sort();
    // Voucher 5 is left out by its invoice and 6 by its customer. Voucher 7 is listed but not
    // ticked, so it gets no line yet.
    EXPECT_EQ(op.listados, (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7")}));
    // At 21 per cent, 121 / 1.21 = 100 and 60.5 / 1.21 = 50. Two rows in all show that the first
    // line took the blank row. Without notes the detail ends in a space, and the last column keeps
    // the voucher's id.
    EXPECT_EQ(conceptos(), (QStringList{QStringLiteral("(4.1'01) OS'DE plan 'B'|100|121,00|4.1'01|Mutual|3"),
                                        QStringLiteral("(4.1'01) OS'DE |50|60,50|4.1'01|Mutual|4")}));

    // A further load: the grid's last row holds a line, so a new row; a voucher in the grid already
    // is not loaded twice.
    op.tildados = std::set<QString>{QStringLiteral("3"), QStringLiteral("7")};
    Mutuales::CargarMutuales(forma);
    const QStringList c = conceptos();
    // Two lines from the first load plus voucher 7; voucher 3 was ticked again but is recognised
    // as already present.
    ASSERT_EQ(c.size(), 3);
    // 10 / 1.21 = 8.26446..., kept with four decimals, while the full amount shows two.
    EXPECT_EQ(c[2], QStringLiteral("(4.1'01) OS'DE |8,2645|10,00|4.1'01|Mutual|7"));
}

TEST_F(MutualesCarga, ImporteSinIvaPorCondicion)
{
    struct CasoIva {
        const char *condicion;
        double piva, pivaRec, importe;
        const char *sinIva;
    };
    // Condition 1 divides by 1.21 although the form also offers the 10.5 rate. Conditions 2 and 6
    // add both rates: 131.5 / 1.315 = 100. With both rates at 0 the amount stays whole. The spaces
    // around 6 show that the condition is trimmed.
    const CasoIva casos[] = {
        {"1", 21, 10.5, 121, "100"},
        {"2", 21, 10.5, 131.5, "100"},
        {" 6 ", 21, 10.5, 131.5, "100"},
        {"5", 0, 0, 131.5, "131,5"}, // the form's rates are 0 for conditions 5 and 7
    };
    ajuste("CuentaMutuales", "4.1'01");
    int id = 0;
    for (const CasoIva &k : casos) {
        SCOPED_TRACE(k.condicion);
        // A new id per case, because a voucher already in the grid would be skipped and the last
        // row would still show the previous case.
        vale(++id, CuentaMutuales, k.importe);
        // Earlier vouchers stay unbilled and are listed again, so just the new one is ticked.
        op.tildados = std::set<QString>{QString::number(id)};
        forma.campos[QStringLiteral("CONDICIONIVA")] = QString::fromLatin1(k.condicion);
        forma.piva = k.piva;
        forma.pivaRec = k.pivaRec;
        Mutuales::CargarMutuales(forma);
        // The grid keeps the earlier cases' lines; the one just loaded is the last.
        EXPECT_EQ(area.MSFlexGrid3.TextMatrix(area.MSFlexGrid3.Rows() - 1, ColOtroConcepto::ImporteSinIVA),
                  QString::fromLatin1(k.sinIva));
    }
}

TEST_F(MutualesCarga, ConsultaSinIdSinImporteOCancelada)
{
    // No ticks are set in this test, so both vouchers are chosen whenever the window is accepted.
    ajuste("CuentaMutuales", "4.1'01");
    vale(1, CuentaMutuales, 121);
    vale(2, CuentaMutuales, Valor::Null());
    // Cancelled: nothing, no message.
    op.cancela = true;
    // No answer is queued, since a cancelled window should end the load without any message.
    Mutuales::CargarMutuales(forma);
    EXPECT_EQ(conceptos(), QStringList{QStringLiteral("|||||")});
    // Without the Id column: told at the first value.
    op.cancela = false;
    op.sinId = true;
    // Both values come back blank, yet a single answer is enough: the load stops at the first one.
    dialogos().responder(vbOK);
    Mutuales::CargarMutuales(forma);
    EXPECT_EQ(
        dialogos().ultimo().texto,
        QStringLiteral("Debe incluir en la configuración de consultas el campo Id para la tabla Mutuales"));
    EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Atención"));
    EXPECT_EQ(conceptos(), QStringList{QStringLiteral("|||||")});
    // A voucher without amount is told and gets no line; the other is loaded.
    op.sinId = false;
    dialogos().responder(vbOK);
    Mutuales::CargarMutuales(forma);
    EXPECT_EQ(dialogos().ultimo().texto,
              QStringLiteral("El vale de mutual 2 no tiene importe: no se carga."));
    // Voucher 1 sits in the first row: neither the two fruitless loads nor the rejected voucher
    // used up the blank entry row.
    EXPECT_EQ(conceptos(), QStringList{QStringLiteral("(4.1'01) OS'DE |100|121,00|4.1'01|Mutual|1")});
}

} // namespace

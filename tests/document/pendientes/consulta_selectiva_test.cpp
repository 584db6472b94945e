// The consolidated pick of pending quotes, work orders and delivery notes on both engines: the
// customer check, the list each type shows under the toolbar's filter, the copies into freshly laid
// out grids with their sign in the loan-return mode, the marker, the applied-document key, the
// first document's header, the locks and the setting that lifts them, the applied-documents lines
// and their rows, a list cancelled or left unticked, and hostile accounts and identifiers.
#include "document/cargador_prueba.h"
#include "document/grilla/area_lineas.h"
#include "document/pendientes/carga_pendiente.h"
#include "document/pendientes/consulta_selectiva.h"
#include "document/pendientes/copia_comprobante.h"
#include "lookup/formularios_consulta.h"
#include "platform/ado/ado.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using prueba::Campos;

// Gives the grids' area fixed answers, form type FC, letter A and no barcode, so that the rows the
// tests read depend only on the pick and the copy.
class AreaSelectiva : public AnfitrionAreaLineas {
public:
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QString(); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }
};

// The sales form as the pick reaches it: header fields in a map, what it is given recorded.
class FormaSelectiva : public AnfitrionCargaPendiente {
public:
    FormaSelectiva(AreaLineas &area, ClsCmnCptes &cmn) : m_area(area), m_cmn(cmn) {}

    BanderasCargaPendiente b;
    // Names are stored in upper case: Campo and FijaCampo convert them, and a test that indexes
    // the map directly has to write "CUENTA" or "AP_LETRA" itself.
    std::map<QString, QString> campos;
    std::vector<bool> grabar;
    // Starts at a text that is no document type, so that an unchanged "..." shows that the pick
    // never set the label.
    QString lblTC = QStringLiteral("...");
    // Layouts since SetUp, which lays the grids out once itself and then sets the count back to 0.
    int disposiciones = 0;
    QStringList encabezados; // the identifier of each stored header copied into the form

    BanderasCargaPendiente Banderas() override { return b; }
    QString FNTC() override { return QStringLiteral("FC"); }
    QString Campo(const QString &d) override { return campos[d.toUpper()]; }
    void FijaCampo(const QString &d, const QString &t) override { campos[d.toUpper()] = t; }
    void ValidaCampo(const QString &) override {}
    void GrabarEnabled(bool e) override { grabar.push_back(e); }
    bool RepartoPorRemito() override { return false; }
    void DetalleAplicacion() override {}
    std::optional<QString> ObtieneFiltroTareasOT(const QString &, const QString &) override
    {
        return QString();
    }
    void AplicaEstado(const EstadoCargaPendiente &) override {}
    // Runs the real layout of ClsCmnCptes over the area's three grids and edit boxes, so the copy
    // writes into grids with their true columns; only the text measurer is a fixed one.
    void IniciaGrillas(const QString &tc) override
    {
        ++disposiciones;
        m_cmn.InicializaGrids(&m_area.MSFlexGrid1, &m_area.MSFlexGrid2, &m_area.MSFlexGrid3, &m_area.txtEdit,
                              &m_area.txtEdit2, &m_area.txtEdit3, medidorFijo(100), tc);
    }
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
    void FijaLblTC(const QString &tc) override { lblTC = tc; }
    void FijaCargaDesdePendientes(bool) override {}
    void FijaCabecera(std::shared_ptr<ADODB::Recordset>) override {}
    void FijaNroReparto(std::int16_t) override {}
    // Records the identifier in the recordset's current row, with null read as empty text. Three
    // ticked documents must leave one entry, since only the first one's header goes into the form.
    void AsignaDatosEncabezadoCpte(ADODB::Recordset &rs) override
    {
        encabezados << rs.Fields(QStringLiteral("IDCOMPROBANTE")).Value().textoNoNulo().trimmed();
    }
    void FijaExentos(int, int, int) override {}
    void DetalleOn(bool) override {}
    void VerificaDiferenciasPrecios() override {}
    void FijaIdComplementoTransporte(const QString &) override {}
    bool HayCargaDeEntregas() override { return false; }
    void AsignarDatosComprobantePendientesENtrega(ClsCmnCptes::ArgumentosCarga &) override {}
    double PorcIVA() override { return 21; }
    double PorcIVARec() override { return 10.5; }
    void FijaPorcIVANotaProveedor(double) override {}
    void ValidaOtroConcepto() override {}
    QString ConsultaBonos(const QString &) override { return QString(); }
    void MuestraOtrosConceptos() override {}

private:
    AreaLineas &m_area;
    ClsCmnCptes &m_cmn;
    std::int16_t m_reparto = 0;
};

// The toolbar's host as the copy reaches it.
class BarraSelectiva : public AnfitrionCargaCpte {
public:
    BanderasCargaCpte Banderas() override { return {}; }
    QString Campo(const QString &) override { return QString(); }
    QString FNTC() override { return QStringLiteral("FC"); }
    QString LblTC() override { return QString(); }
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

// What the list window was asked and what the operator did there.
struct OperadorSelectivo {
    // Takes effect after the rows were read, so listados is filled for a cancelled window too.
    bool cancela = false;
    // An unset optional and an empty set are opposites here: the first ticks each listed row, the
    // second ticks none.
    std::optional<std::set<QString>> tildados; // unset: every row listed is ticked
    QStringList listados;                      // the identifiers the list showed, in its order
    int ventanas = 0;
    bool casillas = false;
    QString campoDevuelto;
};

// A list window that runs its query on the test's database and ticks rows as the test says.
class ListaSelectiva : public FormularioConsultaLista {
public:
    // The window lives only as long as the pick holds it, so what happened is written through this
    // reference into the fixture's operator, which the test reads afterwards.
    explicit ListaSelectiva(OperadorSelectivo &o) : m_o(o) {}
    void DesmarcarTodos() override {}
    // Plays the whole dialogue: runs the query the pick prepared, ticks rows and leaves the
    // results in Valores and ValorDevuelto before it returns, as a modal window would.
    void MostrarModal() override
    {
        ++m_o.ventanas;
        m_o.casillas = CheckBoxes;
        m_o.campoDevuelto = CampoDevuelto;
        ADODB::Recordset rs;
        QString consulta = sql;
        // The values travel in Parametros, apart from the text of the query; the quote in the
        // customer account C'1 would otherwise end a literal.
        gDB_Dll().AbrirRecordsetConParametros(consulta, rs, Parametros);
        Valores = nuevaColeccion();
        while (!rs.Eof()) {
            const QString id = rs.Fields(QStringLiteral("IDCOMPROBANTE")).Value().textoNoNulo().trimmed();
            m_o.listados << id;
            if (!m_o.tildados || m_o.tildados->count(id))
                Valores->append(Valor(id));
            rs.MoveNext();
        }
        // A null Valores means cancelled, while an empty collection means accepted with nothing
        // ticked; NadaTildadoOCanceladoNoCambiaNada runs both.
        if (m_o.cancela)
            Valores.reset();
        ValorDevuelto = Valores && !Valores->isEmpty() ? Valores->first() : Valor(QString());
    }

private:
    OperadorSelectivo &m_o;
};

const QString CuentaSelectiva = QStringLiteral("C'1");

class ConsultaSelectivaTest : public prueba::ConCargador {
protected:
    // The list factory outlives a single test, so the previous one is kept for TearDown. The new
    // one captures the fixture and must not stay installed after it.
    void SetUp() override
    {
        ConCargador::SetUp();
        tipo("PR", "VADOZA");
        m_fabrica = VentanasConsulta::fijarFabricaLista([this]() -> std::unique_ptr<FormularioConsultaLista> {
            return std::make_unique<ListaSelectiva>(op);
        });
        forma.campos[QStringLiteral("CUENTA")] = CuentaSelectiva;
        forma.IniciaGrillas(QStringLiteral("FC"));
        forma.disposiciones = 0;
    }
    void TearDown() override
    {
        VentanasConsulta::fijarFabricaLista(std::move(m_fabrica));
        ConCargador::TearDown();
    }
    // A pending document of the customer with one article line.
    void documento(const char *tc, const QString &id, const char *fecha, const char *art, double cantidad,
                   Campos mas = {})
    {
        // Defaults for a document that is neither finalised nor annulled. A column in mas takes
        // the place of its default, so {"CUENTA", "C2"} moves the document to another customer
        // without naming the column twice in the insert.
        Campos campos{{"CUENTA", CuentaSelectiva}, {"NOMBRE", "Cliente"}, {"FECHA", fecha}, {"IMPORTE", 100},
                      {"FINALIZADA", 0},           {"ANULADA", 0}};
        for (const auto &[columna, valor] : mas) {
            // Names are compared with case: "Cuenta" would be added beside "CUENTA" instead of
            // replacing it.
            auto it = std::find_if(campos.begin(), campos.end(),
                                   [&](const auto &c) { return qstrcmp(c.first, columna) == 0; });
            if (it == campos.end())
                campos.emplace_back(columna, valor);
            else
                it->second = valor;
        }
        cabecera(QString::fromLatin1(tc), id, campos);
        insertar(QStringLiteral("V_MV_CPTEINSUMOS"), {{"TC", tc},
                                                      {"IDCOMPROBANTE", id},
                                                      {"IDARTICULO", articulo(art)},
                                                      {"DESCRIPCION", QString::fromLatin1(art)},
                                                      {"Cantidad", cantidad}});
    }
    // The pick and the copy are built anew for each call; what carries over between two queries of
    // one test is held by the fixture: form, grids, operator and database.
    void consultar(const char *tc,
                   const Condicion &filtro = Condicion::Igual(QStringLiteral("CUENTA"), Valor("C'1")))
    {
        CopiaComprobante copia(barra, cmn);
        ConsultaSelectiva(forma, copia).ConsultaSelectivaCptes(filtro, QString::fromLatin1(tc));
    }
    QStringList articulos() const
    {
        QStringList r;
        // Row 0 is the heading. Rows without a code, such as the blank one after the last line,
        // are left out, so an untouched grid gives an empty list.
        for (int f = 1; f < area.MSFlexGrid2.Rows(); ++f)
            if (!area.MSFlexGrid2.TextMatrix(f, ColArticulo::Codigo).trimmed().isEmpty())
                r << area.MSFlexGrid2.TextMatrix(f, ColArticulo::Codigo).trimmed() + u' ' +
                         area.MSFlexGrid2.TextMatrix(f, ColArticulo::Cantidad);
        return r;
    }
    // Rows of the other-concepts grid: detail, both amounts and the marker.
    QStringList conceptos() const
    {
        QStringList r;
        const GrillaFlex &g = area.MSFlexGrid3;
        // Blank rows are kept here, unlike in articulos(): a freshly laid out grid reads as a
        // single "|||".
        for (int f = 1; f < g.Rows(); ++f)
            r << QStringList{g.TextMatrix(f, ColOtroConcepto::Detalle),
                             g.TextMatrix(f, ColOtroConcepto::ImporteSinIVA),
                             g.TextMatrix(f, ColOtroConcepto::Importe),
                             g.TextMatrix(f, ColOtroConcepto::Clase)}
                     .join(u'|');
        return r;
    }
    void sinCambiosSelectivos()
    {
        EXPECT_TRUE(articulos().isEmpty());
        EXPECT_EQ(forma.disposiciones, 0);
        EXPECT_EQ(forma.lblTC, QStringLiteral("..."));
        EXPECT_FALSE(area.mLineasBloqueadas);
        EXPECT_FALSE(area.mDetalleBloqueado);
        EXPECT_TRUE(forma.encabezados.isEmpty());
        for (const char *c : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"})
            EXPECT_EQ(forma.campos[QString::fromLatin1(c)], QString()) << c;
        EXPECT_EQ(conceptos(), QStringList{QStringLiteral("|||")});
    }

    OperadorSelectivo op;
    // Declaration order is construction order: the area takes its host, then the form takes the
    // area, and cmn comes from the base class before them.
    AreaSelectiva anfitrionArea;
    AreaLineas area{anfitrionArea, cmn};
    FormaSelectiva forma{area, cmn};
    BarraSelectiva barra;

private:
    VentanasConsulta::FabricaLista m_fabrica;
};

// Four digits of branch, eight of number and a letter: 000200000003R splits into 0002, 00000003
// and R in the applied-document key.
const QString Rm1 = QStringLiteral("000100000001R");
const QString Rm2 = QStringLiteral("000100000002R");
const QString Rm3 = QStringLiteral("000200000003R");

// A field holding only blanks counts as no customer. The check comes before the list window and
// before the save button is touched, so grabar stays empty, whereas a cancelled list leaves one
// entry.
TEST_F(ConsultaSelectivaTest, SinClienteSoloAvisa)
{
    forma.campos[QStringLiteral("CUENTA")] = QStringLiteral("   ");
    dialogos().responder(vbOK);
    consultar("OT");
    EXPECT_EQ(dialogos().ultimo().texto,
              QStringLiteral("Debe informar un Cliente para la consulta de OT Selectiva!!!"));
    EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Aviso al Usuario"));
    EXPECT_EQ(dialogos().ultimo().icono, vbInformation);
    EXPECT_EQ(op.ventanas, 0);
    EXPECT_TRUE(forma.grabar.empty());
    sinCambiosSelectivos();
}

// Three ticked notes end as one run of rows: the first in the list gives the header and the
// applied key, each gives its lines, and the identifiers are joined in the applied-documents row.
TEST_F(ConsultaSelectivaTest, TresRemitosEnDevolucionEnComodato)
{
    forma.b.mDevolucionEnComodato = true;
    // Rm1 and Rm2 share a date and so are told apart by number; Rm3 has the highest number but the
    // earliest date and must come first.
    documento("RM", Rm1, "2026-03-05", "A", 5);
    documento("RM", Rm2, "2026-03-05", "B", 2);
    documento("RM", Rm3, "2026-03-01", "C", 3, {{"COMENTARIOS", "primero"}});
    // Not listed: finalised, another customer's, another type.
    documento("RM", QStringLiteral("000100000009R"), "2026-03-02", "D", 1, {{"FINALIZADA", 1}});
    documento("RM", QStringLiteral("000100000008R"), "2026-03-02", "D", 1, {{"CUENTA", "C2"}});
    documento("PR", QStringLiteral("000100000007P"), "2026-03-02", "D", 1);
    ajuste("ModificaFaturaDeOT", "SI");
    consultar("RM");

    EXPECT_TRUE(op.casillas);
    EXPECT_EQ(op.campoDevuelto, QStringLiteral("IdComprobante"));
    EXPECT_EQ(op.listados, (QStringList{Rm3, Rm1, Rm2})); // by date and number
    EXPECT_EQ(forma.disposiciones, 1);
    // The loan-return flag turns the sign of the stored quantities: 3, 5 and 2 arrive as -3, -5
    // and -2, in the order of the list.
    EXPECT_EQ(articulos(),
              (QStringList{QStringLiteral("C -3"), QStringLiteral("A -5"), QStringLiteral("B -2")}));
    EXPECT_EQ(forma.lblTC, QStringLiteral("RMS"));
    EXPECT_EQ(forma.campos[QStringLiteral("AP_SUCURSAL")], QStringLiteral("0002"));
    EXPECT_EQ(forma.campos[QStringLiteral("AP_NUMERO")], QStringLiteral("00000003"));
    EXPECT_EQ(forma.campos[QStringLiteral("AP_LETRA")], QStringLiteral("R"));
    EXPECT_EQ(forma.encabezados, QStringList{Rm3});
    EXPECT_EQ(conceptos(), QStringList{Rm3 + u',' + Rm1 + u',' + Rm2 + QStringLiteral("|0|0|RMS")});
    // A delivery-note pick stays editable with the setting.
    EXPECT_FALSE(area.mLineasBloqueadas);
    EXPECT_FALSE(area.mDetalleBloqueado);
    ASSERT_FALSE(forma.grabar.empty());
    EXPECT_TRUE(forma.grabar.back());
}

// The lines stay open only when the setting is SI, in upper or lower case, and the type is RM or
// OT. A quote is locked even with SI, and a missing setting locks as NO does.
TEST_F(ConsultaSelectivaTest, BloqueosPorAjusteYTipo)
{
    struct CasoBloqueo {
        const char *ajuste;
        const char *tc;
        bool bloqueado;
    };
    const CasoBloqueo casos[] = {
        {"SI", "RM", false}, {"si", "OT", false},   {"SI", "PR", true},
        {"NO", "RM", true},  {nullptr, "OT", true},
    };
    int n = 0;
    for (const CasoBloqueo &k : casos) {
        SCOPED_TRACE(std::to_string(n));
        // Removed before each case, so the case with a null ajuste runs without the setting and
        // not with the one left by the case before.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'ModificaFaturaDeOT'"));
        if (k.ajuste)
            ajuste("ModificaFaturaDeOT", k.ajuste);
        const QString id = QStringLiteral("0001%1X").arg(++n, 8, 10, QChar(u'0'));
        documento(k.tc, id, "2026-03-05", "A", 1);
        // Earlier cases' documents are still pending: the second RM case lists the first case's
        // note too, and only its own may be ticked.
        op.tildados = std::set<QString>{id};
        // Cleared by hand so that a lock set by the quote case cannot pass for one set by the
        // cases after it.
        area.mLineasBloqueadas = area.mDetalleBloqueado = false;
        consultar(k.tc);
        EXPECT_EQ(forma.lblTC, QString::fromLatin1(k.tc) + u'S');
        EXPECT_EQ(area.mLineasBloqueadas, k.bloqueado);
        EXPECT_EQ(area.mDetalleBloqueado, k.bloqueado);
    }
}

// A work order is listed though it is finalised; what keeps one out is being annulled, belonging
// to another customer or having been applied to a delivery note in MV_APLICACION.
TEST_F(ConsultaSelectivaTest, OrdenesDeTrabajoDeSuVistaSinCondicionDeFinalizada)
{
    const QString ot1 = QStringLiteral("000100000001O"), ot2 = QStringLiteral("000100000002O");
    documento("OT", ot1, "2026-03-05", "A", 1, {{"FINALIZADA", 1}});
    documento("OT", ot2, "2026-03-04", "B", 1);
    documento("OT", QStringLiteral("000100000003O"), "2026-03-04", "C", 1, {{"ANULADA", 1}});
    documento("OT", QStringLiteral("000100000004O"), "2026-03-04", "C", 1, {{"CUENTA", "C2"}});
    // One already delivered by a delivery note.
    documento("OT", QStringLiteral("000100000005O"), "2026-03-04", "C", 1);
    insertar(QStringLiteral("MV_APLICACION"), {{"TC", "RM"},
                                               {"IdComprobante", "000100000099R"},
                                               {"Tco_Origen", "OT"},
                                               {"IDCOMPROBANTE_ORIGEN", "000100000005O"}});
    // ot2 comes first in the list, so ticking ot1 alone shows that header, lines and applied row
    // come from the ticked document and not from the first one listed.
    op.tildados = std::set<QString>{ot1};
    consultar("OT");
    EXPECT_EQ(op.listados, (QStringList{ot2, ot1}));
    EXPECT_EQ(articulos(), QStringList{QStringLiteral("A 1")});
    EXPECT_EQ(forma.encabezados, QStringList{ot1});
    EXPECT_EQ(conceptos(), QStringList{ot1 + QStringLiteral("|0|0|OTS")});
    EXPECT_TRUE(area.mLineasBloqueadas);
}

// An accepted list with no ticks and a cancelled one must end alike: no layout, no header, no
// lock, and the save button enabled exactly once.
TEST_F(ConsultaSelectivaTest, NadaTildadoOCanceladoNoCambiaNada)
{
    documento("PR", QStringLiteral("000100000001P"), "2026-03-05", "A", 1);
    for (const bool cancela : {false, true}) {
        SCOPED_TRACE(cancela ? "cancelada" : "nada tildado");
        op.cancela = cancela;
        // An empty set, not an unset one, which would tick the document.
        op.tildados = std::set<QString>{};
        forma.grabar.clear();
        consultar("PR", Condicion());
        EXPECT_EQ(op.listados.size(), 1);
        op.listados.clear();
        sinCambiosSelectivos();
        EXPECT_EQ(forma.grabar, std::vector<bool>{true});
    }
}

TEST_F(ConsultaSelectivaTest, CuentasEIdentificadoresHostiles)
{
    // The account and the identifier are values in every query; the filter's quoted value as well.
    const QString hostil = QStringLiteral("0001' OR 1=1P");
    // Thirteen characters long like a regular identifier, with the quote and the OR where the
    // digits would be.
    documento("PR", hostil, "2026-03-05", "A", 1);
    documento("PR", QStringLiteral("000100000002P"), "2026-03-05", "B", 1, {{"CUENTA", "C2"}});
    // The form's account only has to be non-blank for the customer check; the list follows the
    // filter, so the document of C'1 is shown and that of C2 is not.
    forma.campos[QStringLiteral("CUENTA")] = QStringLiteral("x' OR 1=1 --");
    consultar("PR", Condicion::Igual(QStringLiteral("CUENTA"), Valor(CuentaSelectiva)));
    EXPECT_EQ(op.listados, QStringList{hostil});
    EXPECT_EQ(forma.encabezados, QStringList{hostil});
    EXPECT_EQ(conceptos(), QStringList{hostil + QStringLiteral("|0|0|PRS")});
    // A type that is not a code lists nothing.
    op.listados.clear();
    // The type carries the quotes this time; put into the text of the query, its condition would
    // hold for each row.
    consultar("PR' OR '1'='1");
    EXPECT_TRUE(op.listados.isEmpty());
}

// ---- The applied-documents lines -----------------------------------------------------------------

TEST(LineasAplicadasSelectivas, FilasYCortes)
{
    // Runs without the fixture or a database: EscribeLineasAplicadas is static and needs nothing
    // but a grid, the identifiers and the marker.
    struct CasoLineas {
        const char *nombre;
        int ids;
        bool conceptoAlFinal; // the last row holds a concept
        QList<int> porLinea;  // identifiers in each applied-documents line
    };
    // A row takes up to 40 identifiers: 41 give one row of 40 and a second of 1.
    const CasoLineas casos[] = {
        {"uno", 1, false, {1}},
        {"cuarenta", 40, false, {40}},
        {"cuarenta y uno", 41, false, {40, 1}},
        {"tras un concepto", 2, true, {2}},
    };
    for (const CasoLineas &k : casos) {
        SCOPED_TRACE(k.nombre);
        GrillaFlex g;
        g.setCols(ColOtroConcepto::Columnas);
        g.setRows(2);
        if (k.conceptoAlFinal) {
            g.setTextMatrix(1, ColOtroConcepto::Detalle, QStringLiteral("Flete"));
            g.setTextMatrix(1, ColOtroConcepto::Cuenta, QStringLiteral("4101"));
        }
        QStringList ids;
        for (int i = 1; i <= k.ids; ++i)
            ids << QStringLiteral("0001%1A").arg(i, 8, 10, QChar(u'0'));
        ConsultaSelectiva::EscribeLineasAplicadas(g, ids, QStringLiteral("RMS"));
        const int primera = k.conceptoAlFinal ? 2 : 1;
        // For 41 identifiers that is 1 + 2 = 3 rows; after a concept, 2 + 1 = 3.
        ASSERT_EQ(g.Rows(), primera + k.porLinea.size()); // no empty row after the last line
        if (k.conceptoAlFinal) {
            EXPECT_EQ(g.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("Flete"));
        }
        int desde = 0;
        // desde moves along ids by the size of each row: with 41, the first row is checked against
        // identifiers 0 to 39 and the second against number 40.
        for (qsizetype l = 0; l < k.porLinea.size(); ++l) {
            const int fila = primera + int(l);
            EXPECT_EQ(g.TextMatrix(fila, ColOtroConcepto::Detalle), ids.mid(desde, k.porLinea[l]).join(u','));
            EXPECT_EQ(g.TextMatrix(fila, ColOtroConcepto::ImporteSinIVA), QStringLiteral("0"));
            EXPECT_EQ(g.TextMatrix(fila, ColOtroConcepto::Importe), QStringLiteral("0"));
            EXPECT_EQ(g.TextMatrix(fila, ColOtroConcepto::Cuenta), QString());
            EXPECT_EQ(g.TextMatrix(fila, ColOtroConcepto::Clase), QStringLiteral("RMS"));
            desde += k.porLinea[l];
        }
    }
}

} // namespace

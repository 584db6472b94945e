// The load of a picked pending document on both engines: the refusals and questions decided before
// the form changes, the locks and applied-document fields of a remito, the order note's currency,
// the work order that contains a quote, the order-note line steps (substitutes, UMCB4, stock), the
// quantities of a prepared order note with the lots and serials of its finished preparations and of
// a progress certificate; the delivery run, header copy and concept, the applied-document fields,
// exemptions and price check that follow; the loading mark on every way out, the command's trap
// over the later steps and hostile picked keys. The loads of their own: a transport delivery, a
// pending supplier credit note and the customer's voucher books.
#include "document/cargador_prueba.h"
#include "document/grilla/area_lineas.h"
#include "document/pendientes/carga_pendiente.h"
#include "document/pendientes/cargas_entrega.h"
#include "platform/trampa.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"

#include <array>
#include <gtest/gtest.h>
#include <map>

namespace {

using prueba::Campos;

// Host of the line area with fixed answers. Its type stays FC while the cases change forma.tipo,
// so the type under test has to reach the load through the form.
class AreaDePruebaPendiente : public AnfitrionAreaLineas {
public:
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QString(); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }
};

// The sales form as the load reaches it: header fields in a map, the state it is given recorded.
class FormaDePruebaPendiente : public AnfitrionCargaPendiente {
public:
    // Pointers rather than references keep the class assignable, and the tests reset it with
    // "forma = FormaDePruebaPendiente(area, cmn)". That clears what the form recorded but not the
    // shared area: its lock flags and grids carry over until something resets them. Area and cmn
    // must outlive the form.
    FormaDePruebaPendiente(AreaLineas &area, ClsCmnCptes &cmn) : m_area(&area), m_cmn(&cmn) {}

    BanderasCargaPendiente b;
    QString tipo = QStringLiteral("FC");
    std::map<QString, QString> campos;
    QStringList validados;
    std::vector<bool> grabar;
    bool reparto = false;
    int aplicaciones = 0;
    // An empty text means that the tasks were chosen and add no filter; no value means that there
    // was no choice, and the load of a work order then ends before the grids.
    std::optional<QString> tareas = QString();
    QStringList tareasPedidas;
    // Has no value until the load applies a state, which is how a refusal is told from a state
    // with its defaults.
    std::optional<EstadoCargaPendiente> estado;
    std::int16_t idReparto = 0;
    std::int16_t repartoAlIniciar = 0; // what the loader is handed
    bool monedaLegal = false, monedaConvertida = false;
    // No value stands for a form without a stock routine; the stock column must then stay blank.
    std::optional<double> stock;
    QStringList stockPedido;
    std::vector<int> ingresados;
    // Optional hook of IngresaArticulo, used to look at the area in the middle of a load or to
    // make the step fail.
    std::function<void()> alIngresar;
    // A mark no document type uses, so a test can tell that the load never set the label.
    QString lblTC = QStringLiteral("...");
    bool desdePendientes = false;

    BanderasCargaPendiente Banderas() override { return b; }
    QString FNTC() override { return tipo; }
    // Reading a missing field inserts it empty, so asking for a field is harmless but the map
    // cannot be used to prove that one was never written. Names are raised to upper case on both
    // reading and writing.
    QString Campo(const QString &d) override { return campos[d.toUpper()]; }
    void FijaCampo(const QString &d, const QString &t) override { campos[d.toUpper()] = t; }
    void ValidaCampo(const QString &d) override { validados << d; }
    void GrabarEnabled(bool e) override { grabar.push_back(e); }
    bool RepartoPorRemito() override { return reparto; }
    void DetalleAplicacion() override { ++aplicaciones; }
    std::optional<QString> ObtieneFiltroTareasOT(const QString &tc, const QString &id) override
    {
        tareasPedidas << tc + u'|' + id;
        return tareas;
    }
    void AplicaEstado(const EstadoCargaPendiente &e) override { estado = e; }
    void IniciaGrillas(const QString &tc) override
    {
        // Copied before the grids are laid out, because the run is handed over by reference and
        // may change later in the load. The test of negative remitos expects -99 at this point.
        repartoAlIniciar = idReparto;
        // The grids and editors belong to the shared area, so laying them out here is also what
        // removes the lines left by the previous case.
        m_cmn->InicializaGrids(&m_area->MSFlexGrid1, &m_area->MSFlexGrid2, &m_area->MSFlexGrid3,
                               &m_area->txtEdit, &m_area->txtEdit2, &m_area->txtEdit3, medidorFijo(100), tc);
    }
    // A reference, so the load writes the run straight into the form and IniciaGrillas sees the
    // new value.
    std::int16_t &IdRepartoRM() override { return idReparto; }
    void SeleccionaMonedaLegal() override { monedaLegal = true; }
    void MonedaConvertida() override { monedaConvertida = true; }
    AreaLineas &Lineas() override { return *m_area; }
    std::optional<double> ControlStock(const QString &dep, const QString &art, const QString &ud) override
    {
        // The article is trimmed but depot and unit are kept as received, which lets the test
        // check their padding: "   1|N1|  UN".
        stockPedido << dep + u'|' + art.trimmed() + u'|' + ud;
        return stock;
    }
    void IngresaArticulo(int fila, const QString &) override
    {
        // Recorded before the hook runs, so the row is known even when the hook throws.
        ingresados.push_back(fila);
        if (alIngresar)
            alIngresar();
    }
    void Sincroniza() override {}
    void FijaLblTC(const QString &tc) override { lblTC = tc; }
    void FijaCargaDesdePendientes(bool v) override { desdePendientes = v; }
    void FijaCabecera(std::shared_ptr<ADODB::Recordset>) override {}
    void FijaNroReparto(std::int16_t n) override { nroReparto = n; }
    void AsignaDatosEncabezadoCpte(ADODB::Recordset &rs) override
    {
        // Counted before the hook, so the hook sees 1 on the first call and 2 on a retry. Moving
        // the increment below would make the retry test fail on every attempt.
        ++copiasEncabezado;
        if (alCopiar)
            alCopiar();
        // The copy puts the stored comments into the concept.
        const int i = rs.indiceCampo(QStringLiteral("comentarios"));
        // A recordset without the column gives an empty concept. The trim turns " Obra norte "
        // into "Obra norte", and the load then adds its own text right behind it.
        campos[QStringLiteral("CONCEPTO")] = i < 0 ? QString() : rs.Fields(i).Value().textoNoNulo().trimmed();
    }
    void FijaExentos(int a, int s, int o) override { exentos = {a, s, o}; }
    void DetalleOn(bool off) override { detalleOn.push_back(off); }
    void VerificaDiferenciasPrecios() override { ++verificaciones; }
    void FijaIdComplementoTransporte(const QString &v) override { complementoTransporte = v; }
    // True just when a test installed the callback. The method below calls it without checking,
    // and an empty std::function would throw, so the load has to ask here first.
    bool HayCargaDeEntregas() override { return cargaEntregas != nullptr; }
    void AsignarDatosComprobantePendientesENtrega(ClsCmnCptes::ArgumentosCarga &a) override
    {
        cargaEntregas(a);
    }
    // These two rates give the divisors of the voucher test: 1.21 with the first alone and 1.315
    // with both.
    double PorcIVA() override { return 21; }
    double PorcIVARec() override { return 10.5; }
    void FijaPorcIVANotaProveedor(double p) override { porcIvaNota = p; }
    // The amount cell as the validation sees it: row, editor text and data field.
    void ValidaOtroConcepto() override
    {
        // Row, column, editor text and data field are read from the area at the moment of the
        // call, so the load must place the cell and fill the editor before it validates.
        const GrillaFlex &g3 = m_area->MSFlexGrid3;
        validadosOC << QString::number(g3.Row()) + u'|' + QString::number(g3.Col()) + u'|' +
                           m_area->txtEdit3.text() + u'|' + m_area->txtEdit3.DataField();
    }
    QString ConsultaBonos(const QString &c) override
    {
        cuentasBonos << c;
        return bonosElegidos;
    }
    void MuestraOtrosConceptos() override { ++otrosAlFrente; }
    std::function<void(ClsCmnCptes::ArgumentosCarga &)> cargaEntregas;
    // Starts with a text no load writes, so an untouched value can be told from one set to empty.
    QString complementoTransporte = QStringLiteral("sin tocar");
    std::optional<double> porcIvaNota;
    QStringList validadosOC, cuentasBonos;
    QString bonosElegidos;
    int otrosAlFrente = 0;
    std::function<void()> alCopiar;
    // Optional because "no run given" and "run 0" are different results, and a remito stored with
    // run 0 must leave it without a value.
    std::optional<std::int16_t> nroReparto;
    int copiasEncabezado = 0, verificaciones = 0;
    std::optional<std::array<int, 3>> exentos;
    std::vector<bool> detalleOn;

private:
    AreaLineas *m_area;
    ClsCmnCptes *m_cmn;
};

// Thirteen characters that the load cuts into 0001, 00001234 and A. It is the default key of the
// helpers below.
const QString IdPendiente = QStringLiteral("000100001234A");

class CargaPendienteTest : public prueba::ConCargador {
protected:
    // The base goes first because the rows need its database. The grids come last, laid out as a
    // form has them before a document is picked.
    void SetUp() override
    {
        ConCargador::SetUp();
        tipo("PR", "VADOZA");
        ModGlobal::gUnidadMedidaBL = QStringLiteral("BL");
        ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
        forma.IniciaGrillas(QStringLiteral("FC"));
    }
    void TearDown() override
    {
        // The units are globals of the program, so they are emptied again for the tests that run
        // after this one.
        ModGlobal::gUnidadMedidaBL.clear();
        ModGlobal::gUnidadMedidaKG.clear();
        ConCargador::TearDown();
    }
    void linea(const char *tc, const char *art, Campos mas = {}, const QString &id = IdPendiente)
    {
        // The article passes through articulo(), like the one in maestro(), so that line and
        // master row meet on the same stored form of the code. The key columns go in front of the
        // extra ones.
        mas.insert(mas.begin(), {{"TC", tc},
                                 {"IDCOMPROBANTE", id},
                                 {"IDARTICULO", articulo(art)},
                                 {"DESCRIPCION", QStringLiteral("Guardado ") + QString::fromLatin1(art)}});
        insertar(QStringLiteral("V_MV_CPTEINSUMOS"), mas);
    }
    void maestro(const char *art, Campos mas = {})
    {
        mas.insert(mas.begin(), {{"IDARTICULO", articulo(art)}});
        insertar(QStringLiteral("V_MA_ARTICULOS"), mas);
    }
    bool cargar(const char *tc, const QString &id = IdPendiente, const char *complemento = "0")
    {
        DocumentoACargar d;
        d.TC = QString::fromLatin1(tc);
        d.IdComprobante = id;
        d.IdComplemento = QString::fromLatin1(complemento);
        CargaPendiente carga(forma, cmn);
        // False just when no header was found. A refusal, a cancelled choice and a finished load
        // all return true, so a test has to check the form as well.
        return carga.Cargar(d) != CargaPendiente::Resultado::SinCabecera;
    }
    QString celda(int fila, int col) const { return area.MSFlexGrid2.TextMatrix(fila, col); }
    QStringList codigos() const
    {
        QStringList r;
        // Starts at 1 because row 0 holds the headings. Blank rows are left out, so an empty list
        // means a grid without articles.
        for (int f = 1; f < area.MSFlexGrid2.Rows(); ++f)
            if (!celda(f, ColArticulo::Codigo).trimmed().isEmpty())
                r << celda(f, ColArticulo::Codigo).trimmed();
        return r;
    }
    // Nothing of the form changed: grids as laid out, no state, no label, no field, no mark.
    void sinCambios()
    {
        // Shared check of the refusals. The lock flags live in the area, not in the form, so a
        // test that locked it earlier has to clear them before using this.
        EXPECT_TRUE(codigos().isEmpty());
        EXPECT_FALSE(forma.estado.has_value());
        EXPECT_EQ(forma.lblTC, QStringLiteral("..."));
        EXPECT_FALSE(area.mLineasBloqueadas);
        EXPECT_FALSE(area.mDetalleBloqueado);
        EXPECT_FALSE(area.mCpteDeReparto);
        EXPECT_FALSE(area.mCargaAutomatica);
        EXPECT_FALSE(forma.desdePendientes);
        for (const char *c : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA", "SUCURSAL", "NUMERO", "LETRA"})
            EXPECT_EQ(forma.campos[QString::fromLatin1(c)], QString()) << c;
        // Save was switched at least once and ended enabled: a refused document must not leave the
        // operator unable to save.
        ASSERT_FALSE(forma.grabar.empty());
        EXPECT_TRUE(forma.grabar.back());
    }

    // The order matters: members are built from top to bottom, the area needs its host and the
    // form needs the area.
    AreaDePruebaPendiente anfitrionArea;
    AreaLineas area{anfitrionArea, cmn};
    FormaDePruebaPendiente forma{area, cmn};
};

// ---- Quotes ----------------------------------------------------------------------------------------

TEST_F(CargaPendienteTest, AnUnapprovedQuoteIsRefusedOnlyWhenTheSettingSaysNo)
{
    // A null setting means that no row is stored, which is a different case from a stored value
    // other than NO.
    struct CasoAprobacion {
        const char *nombre;
        Valor aprobado;
        const char *ajusteNP;
        bool rechazado;
    };
    // The refusal takes a stored 0 and the setting NO in either case. A null approval passes, and
    // so does "NO " with its trailing blank, because the setting is compared whole.
    const CasoAprobacion casos[] = {
        {"no aprobado, no", Valor(0), "no", true},
        {"aprobado nulo", Valor::Null(), "NO", false},
        {"NO con blanco", Valor(0), "NO ", false},
        {"sin ajuste", Valor(0), nullptr, false},
    };
    for (const CasoAprobacion &k : casos) {
        SCOPED_TRACE(k.nombre);
        // The cases reuse one key, so the rows of the previous one have to go first.
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'NPSinAprobar'"));
        if (k.ajusteNP)
            ajuste("NPSinAprobar", k.ajusteNP);
        cabecera(QStringLiteral("PR"), IdPendiente, {{"CUENTA", "C1"}, {"APROBADO", k.aprobado}});
        linea("PR", "P1", {{"Cantidad", 1}});
        // A new form forgets the previous case, but the lines it loaded are still in the area
        // until the grids are laid out again.
        forma = FormaDePruebaPendiente(area, cmn);
        forma.IniciaGrillas(QStringLiteral("FC"));
        // The answer is queued before the load, since the dialog opens inside it, and only for the
        // case that asks.
        if (k.rechazado)
            dialogos().responder(vbOK);
        EXPECT_TRUE(cargar("PR"));
        if (k.rechazado) {
            EXPECT_EQ(dialogos().ultimo().texto,
                      QStringLiteral("El Comprobante seleccionado no fue aprobado!!!!"));
            EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Aviso al Operador!!!"));
            EXPECT_EQ(dialogos().ultimo().icono, vbCritical);
            sinCambios();
        } else {
            EXPECT_EQ(codigos(), QStringList{QStringLiteral("P1")});
            EXPECT_EQ(forma.lblTC, QStringLiteral("PR"));
            EXPECT_TRUE(forma.desdePendientes);
        }
    }
}

TEST_F(CargaPendienteTest, AQuoteInAWorkOrderOffersTheLatestOne)
{
    // At NO this setting would be expected to lock the lines of a work order. Reaching the order
    // through the quote does not apply that rule, as the checks below show.
    ajuste("ModificaFaturaDeOT", "NO");
    ajuste("OTFacturaTareasParciales", "SI");
    cabecera(QStringLiteral("PR"), IdPendiente, {{"CUENTA", "C1"}});
    linea("PR", "P1", {{"Cantidad", 1}});
    cabecera(QStringLiteral("OT"), QStringLiteral("000100000007A"),
             {{"CUENTA", "C1"},
              {"FECHA", "2024-03-01"},
              {"ANULADA", 0},
              {"TCORIGEN", "PR"},
              {"COMPROBANTEORIGEN", IdPendiente}});
    // The second order is later in date and also higher in number, so the expected offer of 9 does
    // not tell which of the two decides. It is the one with a line to load.
    cabecera(QStringLiteral("OT"), QStringLiteral("000100000009A"),
             {{"CUENTA", "C1"},
              {"FECHA", "2024-03-05"},
              {"ANULADA", 0},
              {"TCORIGEN", "PR"},
              {"COMPROBANTEORIGEN", IdPendiente}});
    linea("OT", "O9", {{"Cantidad", 1}}, QStringLiteral("000100000009A"));

    dialogos().responder(vbYes);
    forma.tareas = QStringLiteral(" and IDTAREA = 'X'");
    EXPECT_TRUE(cargar("PR"));
    EXPECT_EQ(
        dialogos().ultimo().texto,
        QStringLiteral("El Presupuesto Seleccionado ( 000100001234A ) está incluido en la Orden de Trabajo "
                       "( 000100000009A) ¿Desea Realizar la Factura en base a la Orden de Trabajo ?"));
    EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Aviso al operador"));
    // The tasks are asked for the order, not for the quote that was picked, so the document had
    // already been switched by then.
    EXPECT_EQ(forma.tareasPedidas, QStringList{QStringLiteral("OT|000100000009A")});
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("O9")});
    EXPECT_EQ(forma.lblTC, QStringLiteral("OT"));
    EXPECT_FALSE(area.mLineasBloqueadas); // the work order's lock rule is not applied
    EXPECT_FALSE(forma.estado->mEncabezadoBloqueado.has_value());

    forma = FormaDePruebaPendiente(area, cmn);
    forma.IniciaGrillas(QStringLiteral("FC"));
    // With No the quote itself is loaded and the task choice is not opened.
    dialogos().responder(vbNo);
    EXPECT_TRUE(cargar("PR"));
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("P1")});
    EXPECT_TRUE(forma.tareasPedidas.isEmpty());
}

TEST_F(CargaPendienteTest, WithoutTheTaskDialogAWorkOrderPickEndsBeforeTheGrids)
{
    ajuste("OTFacturaTareasParciales", "SI");
    cabecera(QStringLiteral("OT"), IdPendiente, {{"CUENTA", "C1"}});
    linea("OT", "O1", {{"Cantidad", 1}});
    // Takes the value away, which is not the same as the empty text the form starts with. The load
    // then stops, although header and line exist.
    forma.tareas.reset();
    EXPECT_TRUE(cargar("OT"));
    sinCambios();
}

// ---- Remitos --------------------------------------------------------------------------------------

TEST_F(CargaPendienteTest, ARemitoSetsLocksAppliedFieldsAndTheDeliveryRun)
{
    // ap and propio are the three key fields joined with bars, and "||" means that they are blank.
    // A remito fills one group or the other: AP_ when it is applied, its own number when it is
    // being modified.
    struct CasoRemito {
        const char *nombre;
        const char *modifica;
        bool modificacionRemitos;
        bool reparto;
        const char *tipoForma;
        double importe;
        bool bloquea;
        const char *ap;
        const char *propio;
        bool cpteReparto;
    };
    // The lines are locked by the setting NO, by a delivery run or by a negative total. A total of
    // 0 on a credit note is accepted and locks nothing, so the limit is strictly below zero.
    const CasoRemito casos[] = {
        {"a factura, no modifica", "NO", false, false, "FC", 100, true, "0001|00001234|A", "||", false},
        {"modificacion de remitos", "SI", true, false, "RM", 100, false, "||", "0001|00001234|A", false},
        {"de un reparto", "SI", false, true, "FC", 100, true, "0001|00001234|A", "||", true},
        {"negativo a nota de credito", "SI", false, false, "NC", -10, true, "0001|00001234|A", "||", false},
        {"total cero a nota de credito", "SI", false, false, "NC", 0, false, "0001|00001234|A", "||", false},
    };
    for (const CasoRemito &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'ModificaFaturaDeRemito'"));
        ajuste("ModificaFaturaDeRemito", k.modifica);
        cabecera(QStringLiteral("RM"), IdPendiente, {{"CUENTA", "C1"}, {"IMPORTE", k.importe}});
        linea("RM", "R1", {{"Cantidad", 1}});
        // The area outlives the form, so the locks of the previous case are cleared by hand.
        // Without this a case expecting false could inherit true.
        area.mLineasBloqueadas = area.mDetalleBloqueado = area.mCpteDeReparto = false;
        forma = FormaDePruebaPendiente(area, cmn);
        forma.tipo = QString::fromLatin1(k.tipoForma);
        forma.b.mModificacionRemitos = k.modificacionRemitos;
        forma.reparto = k.reparto;
        forma.IniciaGrillas(forma.tipo);
        EXPECT_TRUE(cargar("RM"));
        EXPECT_EQ(area.mLineasBloqueadas, k.bloquea);
        EXPECT_EQ(forma.campos[QStringLiteral("AP_SUCURSAL")] + u'|' +
                      forma.campos[QStringLiteral("AP_NUMERO")] + u'|' +
                      forma.campos[QStringLiteral("AP_LETRA")],
                  QString::fromLatin1(k.ap));
        EXPECT_EQ(forma.campos[QStringLiteral("SUCURSAL")] + u'|' + forma.campos[QStringLiteral("NUMERO")] +
                      u'|' + forma.campos[QStringLiteral("LETRA")],
                  QString::fromLatin1(k.propio));
        EXPECT_EQ(area.mCpteDeReparto, k.cpteReparto);
        ASSERT_TRUE(forma.estado.has_value());
        EXPECT_EQ(forma.estado->ChkRepartoFijo, k.cpteReparto);
        // The header is locked with the setting at NO and a form that is not an RM. A state that
        // leaves the value unset counts as not locked.
        EXPECT_EQ(forma.estado->mEncabezadoBloqueado.value_or(false),
                  std::string(k.modifica) == "NO" && std::string(k.tipoForma) != "RM");
        EXPECT_EQ(forma.estado->mRepartoPorRemito, k.cpteReparto);
        // The detail of the application is shown once for an ordinary remito and not at all when
        // it belongs to a delivery run.
        EXPECT_EQ(forma.aplicaciones, k.cpteReparto ? 0 : 1);
        // A negative total puts -99 into the run before the grids are laid out, and the same case
        // ends with the detail locked. The others hand over 0.
        EXPECT_EQ(forma.repartoAlIniciar, k.importe < 0 ? -99 : 0);
        EXPECT_EQ(area.mDetalleBloqueado, k.importe < 0);
        EXPECT_EQ(codigos(), QStringList{QStringLiteral("R1")});
    }
}

TEST_F(CargaPendienteTest, RefusedRemitosLeaveTheFormAsItWas)
{
    // The sign of the total must suit the form: -5 cannot go to an invoice and 5 cannot go to a
    // credit note. Zero on a credit note is accepted by the previous test.
    struct CasoRechazo {
        const char *tipoForma;
        double importe;
        const char *texto;
    };
    const CasoRechazo casos[] = {
        {"FC", -5, "Para procesar un Remito con total en negativo debe generar una Nota de Credito"},
        {"NC", 5,
         "Solamente puede hacer Nota de Credito por Remitos generados por Devolucion (Totales en negativo)"},
    };
    ajuste("ModificaFaturaDeRemito", "NO");
    for (const CasoRechazo &k : casos) {
        SCOPED_TRACE(k.tipoForma);
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        cabecera(QStringLiteral("RM"), IdPendiente, {{"CUENTA", "C1"}, {"IMPORTE", k.importe}});
        linea("RM", "R1", {{"Cantidad", 1}});
        forma = FormaDePruebaPendiente(area, cmn);
        forma.tipo = QString::fromLatin1(k.tipoForma);
        forma.IniciaGrillas(forma.tipo);
        dialogos().responder(vbOK);
        EXPECT_TRUE(cargar("RM"));
        EXPECT_EQ(dialogos().ultimo().texto, QString::fromUtf8(k.texto));
        EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Aviso al Operador"));
        EXPECT_EQ(dialogos().ultimo().icono, vbInformation);
        // The question is answered, but the load must not have touched grids, locks or key fields
        // before asking.
        sinCambios();
    }
}

TEST_F(CargaPendienteTest, AnnulledAndUnpreparedDocumentsAreRefused)
{
    // The annulled mark alone is enough to refuse; no line is stored, so the check does not depend
    // on finding any.
    cabecera(QStringLiteral("FP"), IdPendiente, {{"CUENTA", "C1"}, {"ANULADA", 1}});
    dialogos().responder(vbOK);
    EXPECT_TRUE(cargar("FP"));
    EXPECT_EQ(dialogos().ultimo().texto,
              QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!"));
    sinCambios();

    ajuste("FacturaNPPreparadas", "SI");
    cabecera(QStringLiteral("NP"), IdPendiente, {{"CUENTA", "C1"}});
    // There is a quantity left to invoice, yet without a row in the preparation tables the note is
    // refused while the setting is SI.
    linea("NP", "N1", {{"Cantidad", 1}, {"CANTIDADAFACTURAR", 1}});
    forma = FormaDePruebaPendiente(area, cmn);
    dialogos().responder(vbOK);
    EXPECT_TRUE(cargar("NP"));
    EXPECT_EQ(dialogos().ultimo().texto,
              QStringLiteral("No puede Facturar esta nota de Pedido\r\nDebe ser preparada previamente"));
    EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Imposible Facturar NP"));
    sinCambios();
}

// ---- Order notes ----------------------------------------------------------------------------------

TEST_F(CargaPendienteTest, AnOrderNoteInAnotherCurrencyAsksForTheConversion)
{
    // One unit at 10 in currency 2 with rate 350. Yes must give 10 x 350 = 3500 and No must leave
    // 10.
    cabecera(QStringLiteral("NP"), IdPendiente, {{"CUENTA", "C1"}, {"MONEDA", "2"}, {"COTIZACION", 350}});
    linea("NP", "N1", {{"Cantidad", 1}, {"Importe", 10}});

    dialogos().responder(vbYes);
    EXPECT_TRUE(cargar("NP"));
    // Just the beginning is compared, so the rest of the question may change without breaking the
    // test.
    EXPECT_TRUE(dialogos().ultimo().texto.startsWith(
        QStringLiteral("El comprobante seleccionado fue cargado en la moneda 2 Cotizacion: 350")));
    EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Atención"));
    EXPECT_TRUE(forma.monedaLegal);
    EXPECT_TRUE(forma.monedaConvertida);
    EXPECT_EQ(ToziJix2::TextoANumero(celda(1, ColArticulo::PrecioUnitario)), 3500);

    forma = FormaDePruebaPendiente(area, cmn);
    forma.IniciaGrillas(QStringLiteral("FC"));
    dialogos().responder(vbNo);
    EXPECT_TRUE(cargar("NP"));
    EXPECT_FALSE(forma.monedaConvertida);
    EXPECT_EQ(ToziJix2::TextoANumero(celda(1, ColArticulo::PrecioUnitario)), 10);

    // Without a currency there is nothing to convert. No answer is queued, since no dialog is
    // expected.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET MONEDA = NULL"));
    forma = FormaDePruebaPendiente(area, cmn);
    forma.IniciaGrillas(QStringLiteral("FC"));
    EXPECT_TRUE(cargar("NP")); // no question
    EXPECT_EQ(forma.campos[QStringLiteral("CUENTA")], QStringLiteral("C1"));
    // One entry: the account is validated a single time per load, and the new form started with an
    // empty list.
    EXPECT_EQ(forma.validados, QStringList{QStringLiteral("CUENTA")});
}

TEST_F(CargaPendienteTest, OrderNoteLinesTakeSubstitutesUnitsAndStock)
{
    ajuste("ModificaFaturaDeRemito", "NO");
    cabecera(QStringLiteral("NP"), IdPendiente, {{"CUENTA", "C1"}});
    linea("NP", "N1", {{"Cantidad", 1}, {"SECUENCIA", 1}, {"IdUnidadBase", "UN"}});
    // SUSTITUTO_DE is what sets this line apart: it goes through IngresaArticulo while the
    // ordinary one does not.
    linea("NP", "N2",
          {{"Cantidad", 1}, {"SECUENCIA", 2}, {"SUSTITUTO_DE", articulo("N9")}, {"IdUnidadBase", "UN"}});
    maestro("N1", {{"UMCB4", "BL"}});
    maestro("N2");
    // The stock is looked up because this flag is on. The last part of the test keeps the flag and
    // removes the routine instead.
    forma.b.mNoFacturaSinStock = true;
    forma.stock = 12.5;
    forma.campos[QStringLiteral("IDDEPOSITO")] = QStringLiteral("1");
    EXPECT_TRUE(cargar("NP"));
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("N1"), QStringLiteral("N2")}));
    // Row 2 alone, the substitute. The ordinary line keeps what was loaded from the note.
    EXPECT_EQ(forma.ingresados, std::vector<int>{2});
    // The package unit comes from the article's UMCB4 in the master. N2 has none there, so its
    // cell stays empty.
    EXPECT_EQ(celda(1, ColArticulo::UnidadBulto), QStringLiteral("BL"));
    EXPECT_EQ(celda(2, ColArticulo::UnidadBulto), QString());
    // Depot and unit arrive padded to four characters on the left, "1" as "   1" and "UN" as "
    // UN".
    EXPECT_EQ(forma.stockPedido,
              (QStringList{QStringLiteral("   1|N1|  UN"), QStringLiteral("   1|N2|  UN")}));
    EXPECT_EQ(ToziJix2::TextoANumero(celda(1, ColArticulo::StockDisponible)), 12.5);
    EXPECT_TRUE(area.mLineasBloqueadas);
    // The mark is off again once the load ends; the failure test further down checks the other way
    // out.
    EXPECT_FALSE(area.mCargaAutomatica);

    // Without the stock routine the column stays as loaded.
    forma = FormaDePruebaPendiente(area, cmn);
    forma.IniciaGrillas(QStringLiteral("FC"));
    forma.b.mNoFacturaSinStock = true;
    EXPECT_TRUE(cargar("NP"));
    EXPECT_EQ(celda(1, ColArticulo::StockDisponible), QString());
}

TEST_F(CargaPendienteTest, APreparedOrderNoteTakesWhatIsLeftToInvoice)
{
    // With this setting the lines take CANTIDADAFACTURAR instead of the stored quantity, and the
    // note needs a finished preparation to be accepted.
    ajuste("FacturaNPPreparadas", "SI");
    forma.tipo = QStringLiteral("RM"); // a remito takes every line of the order note
    cabecera(QStringLiteral("NP"), IdPendiente, {{"CUENTA", "C1"}});
    // Nothing left; weighed without base quantity; not weighed; weighed by packages of kilos.
    linea("NP", "A", {{"Cantidad", 4}, {"SECUENCIA", 1}, {"CANTIDADAFACTURAR", 0}});
    // Weighed, but with a base quantity of 0. The load falls back to the 3 units and keeps UN,
    // instead of invoicing zero kilos.
    linea("NP", "B",
          {{"Cantidad", 3},
           {"SECUENCIA", 2},
           {"IdUnidad", "UN"},
           {"CANTIDADAFACTURAR", 3},
           {"CANTIDADAFACTURARUD", 0}});
    // Not weighed according to the master, so 2 of the 5 ordered units remain and the base
    // quantity plays no part.
    linea("NP", "C", {{"Cantidad", 5}, {"SECUENCIA", 3}, {"IdUnidad", "UN"}, {"CANTIDADAFACTURAR", 2}});
    // Sold by packages of 12.5 kilos: 10 packages are 125 kilos, and a package price of 50 becomes
    // 50 / 12.5 = 4 per kilo.
    linea("NP", "D",
          {{"Cantidad", 10},
           {"SECUENCIA", 4},
           {"IdUnidad", "BL"},
           {"IdUnidadBase", "KG"},
           {"CantidadUd", 12.5},
           {"CANTIDADAFACTURAR", 10},
           {"CANTIDADAFACTURARUD", 125},
           {"Importe", 50}});
    // Sold by the unit but weighed: 25 kilos over 10 units are 2.5 each, so the price of 50
    // becomes 50 / 2.5 = 20 per kilo.
    linea("NP", "E",
          {{"Cantidad", 10},
           {"SECUENCIA", 5},
           {"IdUnidad", "UN"},
           {"IdUnidadBase", "KG"},
           {"CANTIDADAFACTURAR", 10},
           {"CANTIDADAFACTURARUD", 25},
           {"Importe", 50}});
    maestro("B", {{"pesable", 1}});
    maestro("C", {{"pesable", 0}});
    maestro("D", {{"pesable", 1}});
    maestro("E", {{"pesable", 1}});
    insertar(QStringLiteral("MV_PREPARACION"), {{"idpreparacion", 1}, {"fecha_finalizacion", "2024-01-02"}});
    // Article C is the one row of the finished preparation, and that is enough for the whole note
    // to be accepted.
    insertar(
        QStringLiteral("MV_PREPARACION_DETALLES"),
        {{"TC", "NP"}, {"IDCOMPROBANTE", IdPendiente}, {"IDARTICULO", articulo("C")}, {"idpreparacion", 1}});
    EXPECT_TRUE(cargar("NP"));
    ASSERT_EQ(codigos(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("D"), QStringLiteral("E")}));
    // A line with nothing left stays in the grid with 0 instead of being dropped, because the form
    // is a remito.
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("0"));
    EXPECT_EQ(celda(1, ColArticulo::CantidadConsulta), QStringLiteral("0"));
    EXPECT_EQ(celda(2, ColArticulo::Cantidad), QStringLiteral("3"));
    EXPECT_EQ(celda(2, ColArticulo::Unidad).trimmed(), QStringLiteral("UN"));
    EXPECT_EQ(celda(3, ColArticulo::Cantidad), QStringLiteral("2"));
    EXPECT_EQ(celda(3, ColArticulo::Unidad).trimmed(), QStringLiteral("UN"));
    // By packages: the prices per kilo of the package's 12.5, the packages in column 66.
    EXPECT_EQ(celda(4, ColArticulo::Cantidad), QStringLiteral("125"));
    EXPECT_EQ(celda(4, ColArticulo::Unidad).trimmed(), QStringLiteral("KG"));
    // The quantity cell now holds kilos, so the number of packages is kept here; otherwise the 10
    // would be lost.
    EXPECT_EQ(celda(4, ColArticulo::Bultos), QStringLiteral("10"));
    EXPECT_EQ(ToziJix2::TextoANumero(celda(4, ColArticulo::PrecioUnitario)), 4);
    EXPECT_EQ(celda(4, ColArticulo::TipoCoeficiente), QStringLiteral("*"));
    // By the base quantity: 50 over 2.5.
    EXPECT_EQ(celda(5, ColArticulo::Cantidad), QStringLiteral("25"));
    EXPECT_EQ(celda(5, ColArticulo::PrecioUnitario), ModGlobal::FmtMoneda(Valor(20.0), -1));
    // The previous price follows the recalculated one, so the change of unit does not look like a
    // change of price.
    EXPECT_EQ(celda(5, ColArticulo::PrecioAnterior), celda(5, ColArticulo::PrecioUnitario));
    EXPECT_EQ(celda(5, ColArticulo::Coeficiente), QStringLiteral("1"));
    EXPECT_EQ(celda(5, ColArticulo::RestoPorAplicar), QStringLiteral("25"));
    // Lines taken from a preparation leave the detail locked.
    EXPECT_TRUE(area.mDetalleBloqueado);
}

// ---- Progress certificates ---------------------------------------------------------------------

TEST_F(CargaPendienteTest, ACertificateGivesEachMovementOnce)
{
    cabecera(QStringLiteral("RM"), IdPendiente, {{"CUENTA", "C1"}, {"IMPORTE", 10}});
    // Every stored quantity is 9, a value that none of the expected cells shows. A 9 in the grid
    // would mean that the line ignored the certificate.
    linea("RM", "A", {{"Cantidad", 9}, {"SECUENCIA", 1}});
    linea("RM", "A", {{"Cantidad", 9}, {"SECUENCIA", 2}});
    linea("RM", "B", {{"Cantidad", 9}, {"SECUENCIA", 3}});
    linea("RM", "C", {{"Cantidad", 9}, {"SECUENCIA", 4}});
    linea("RM", "C", {{"Cantidad", 9}, {"SECUENCIA", 5}});
    // The quantities are stored negative, as stock going out, and the grid must show them
    // positive. The default complement 3 is that of the certificate under test.
    auto movimiento = [this](const char *art, double cantidad, const Valor &secuencia, int complemento = 3) {
        insertar(QStringLiteral("V_MV_STOCK"), {{"TC", "RM"},
                                                {"IDCOMPROBANTE", IdPendiente},
                                                {"IDCOMPLEMENTO", complemento},
                                                {"IDARTICULO", articulo(art)},
                                                {"CANTIDAD", cantidad},
                                                {"SECUENCIA", secuencia}});
    };
    // Two movements of one sequence are added: -4 and -3 give 7 on the first line of A. Sequence 2
    // has its own movement and gives 2 on the second line.
    movimiento("A", -4, Valor(1));
    movimiento("A", -3, Valor(1));
    movimiento("A", -2, Valor(2));
    // Without a sequence the movement cannot name its line. It goes to the first line of C and is
    // then used up, so the second one gets 0 instead of another 7.
    movimiento("C", -7, Valor::Null());
    movimiento("B", -50, Valor(3), 4); // another certificate
    // Type, document key and complement in one text, with the complement padded to four
    // characters: "RM", "000100001234A", "   3".
    forma.b.mCertificadoAvance = QStringLiteral("RM") + IdPendiente + QStringLiteral("   3");
    EXPECT_TRUE(cargar("RM"));
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("7"));
    EXPECT_EQ(celda(2, ColArticulo::Cantidad), QStringLiteral("2"));
    // B moved in complement 4 only, so this certificate gives it 0 and the line still stays in
    // place.
    EXPECT_EQ(celda(3, ColArticulo::Cantidad), QStringLiteral("0"));
    EXPECT_EQ(celda(3, ColArticulo::CantidadConsulta), QStringLiteral("0"));
    EXPECT_EQ(celda(4, ColArticulo::Cantidad), QStringLiteral("7"));
    EXPECT_EQ(celda(4, ColArticulo::CantidadConsulta), QStringLiteral("7"));
    EXPECT_EQ(celda(5, ColArticulo::Cantidad), QStringLiteral("0"));
    EXPECT_EQ(forma.lblTC, QStringLiteral("RM"));
}

// ---- Ways out ---------------------------------------------------------------------------------------

TEST_F(CargaPendienteTest, TheLoadingMarkIsClearedWhenALineStepFails)
{
    cabecera(QStringLiteral("NP"), IdPendiente, {{"CUENTA", "C1"}});
    // The substitute mark sends this line through IngresaArticulo, which is where the hook below
    // fails.
    linea("NP", "N1", {{"Cantidad", 1}, {"SUSTITUTO_DE", articulo("N0")}});
    bool marcada = false;
    // Notes the mark before throwing: the test needs to know that it was on during the step, not
    // just off at the end.
    forma.alIngresar = [&] {
        marcada = area.mCargaAutomatica;
        throw ErrorVB(5, QStringLiteral("falla"), QStringLiteral("prueba"));
    };
    // cargar() passes no trap, so the error must reach the caller, and the mark has to be cleared
    // on that way out too.
    EXPECT_THROW(cargar("NP"), ErrorVB);
    EXPECT_TRUE(marcada);
    EXPECT_FALSE(area.mCargaAutomatica);
    EXPECT_FALSE(forma.desdePendientes);
}

// ---- After the lines: delivery run, header copy and concept ----------------------------------------

TEST_F(CargaPendienteTest, TheDeliveryRunHeaderCopyAndConceptFollowTheLines)
{
    // The optional run tells "left alone" from a number, and copia says whether the header is
    // copied into the form.
    struct CasoEncabezado {
        const char *nombre;
        const char *tc;
        bool pideReparto;
        int idReparto;
        const char *comentarios;
        std::optional<int> reparto; // what the form's run becomes
        bool copia;
        const char *concepto;
    };
    // The run is set when the form asks for it and the stored one is not 0. The debit note takes
    // the run but not the header copy, so its concept stays as it was. The order note's comment is
    // followed by the document text with nothing between them.
    const CasoEncabezado casos[] = {
        {"remito del reparto 12", "RM", true, 12, "", 12, true, "RM 000100001234A (05/03/2024)"},
        {"remito sin reparto", "RM", true, 0, "", std::nullopt, true, "RM 000100001234A (05/03/2024)"},
        {"sin pedir reparto", "RM", false, 12, "", std::nullopt, true, "RM 000100001234A (05/03/2024)"},
        {"nota de pedido comentada", "NP", false, 0, " Obra norte ", std::nullopt, true,
         "Obra norteNP 000100001234A (05/03/2024)"},
        {"nota de debito", "ND", true, 12, "Obra", 12, false, "sin tocar"},
    };
    for (const CasoEncabezado &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
        cabecera(QString::fromLatin1(k.tc), IdPendiente,
                 {{"CUENTA", "C1"},
                  {"FECHA", "2024-03-05"},
                  {"IDREPARTO", k.idReparto},
                  {"COMENTARIOS", k.comentarios}});
        linea(k.tc, "A1", {{"Cantidad", 1}});
        forma = FormaDePruebaPendiente(area, cmn);
        forma.IniciaGrillas(forma.tipo);
        forma.b.mPideNroReparto = k.pideReparto;
        // A text that no load writes, so the debit note can prove that its concept was not
        // touched.
        forma.campos[QStringLiteral("CONCEPTO")] = QStringLiteral("sin tocar");
        EXPECT_TRUE(cargar(k.tc));
        // Both sides are optional: a form given run 0 would not equal one that was given none.
        EXPECT_EQ(forma.nroReparto, k.reparto ? std::optional<std::int16_t>(std::int16_t(*k.reparto))
                                              : std::optional<std::int16_t>());
        EXPECT_EQ(forma.copiasEncabezado, k.copia ? 1 : 0);
        EXPECT_EQ(forma.campos[QStringLiteral("CONCEPTO")], QString::fromLatin1(k.concepto));
    }
}

// ---- After the lines: applied document, exemptions, line entry and the price check ---------------

TEST_F(CargaPendienteTest, TheAppliedDocumentExemptionsAndPriceCheckCloseTheLoad)
{
    // guardados are the exemptions stored in the header, exentos what the form must receive, both
    // in the order articles, services, others.
    struct CasoAplicado {
        const char *nombre;
        const char *tc;
        const char *tipoForma;
        bool modificacionPedidos;
        std::array<int, 3> guardados; // ExentoIvaArticulos, ExentoIvaServicios, ExentoIvaotros
        std::array<int, 3> exentos;
        const char *ap, *propio;
        int verificaciones;
    };
    // The proforma FP loses its exemptions when it becomes an invoice, 1, 1, 1 to 0, 0, 0, but
    // keeps 1, 0, 1 when it goes to a remito. The quote is the one case without a price check. An
    // order note under modification fills its own number rather than the applied one.
    const CasoAplicado casos[] = {
        {"proforma facturada", "FP", "FC", false, {1, 1, 1}, {0, 0, 0}, "0001|00001234|A", "||", 1},
        {"proforma a remito", "FP", "RM", false, {1, 0, 1}, {1, 0, 1}, "0001|00001234|A", "||", 1},
        {"presupuesto", "PR", "FC", false, {0, 1, 0}, {0, 1, 0}, "0001|00001234|A", "||", 0},
        {"orden de trabajo", "OT", "FC", false, {0, 0, 0}, {0, 0, 0}, "0001|00001234|A", "||", 1},
        {"modificacion de pedidos", "NP", "NP", true, {0, 0, 0}, {0, 0, 0}, "||", "0001|00001234|A", 1},
    };
    for (const CasoAplicado &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
        cabecera(QString::fromLatin1(k.tc), IdPendiente,
                 {{"CUENTA", "C1"},
                  {"ExentoIvaArticulos", k.guardados[0]},
                  {"ExentoIvaServicios", k.guardados[1]},
                  {"ExentoIvaOtros", k.guardados[2]}});
        linea(k.tc, "A1", {{"Cantidad", 1}});
        forma = FormaDePruebaPendiente(area, cmn);
        forma.tipo = QString::fromLatin1(k.tipoForma);
        forma.b.mModificacionPedidos = k.modificacionPedidos;
        forma.IniciaGrillas(forma.tipo);
        EXPECT_TRUE(cargar(k.tc));
        EXPECT_EQ(forma.campos[QStringLiteral("AP_SUCURSAL")] + u'|' +
                      forma.campos[QStringLiteral("AP_NUMERO")] + u'|' +
                      forma.campos[QStringLiteral("AP_LETRA")],
                  QString::fromLatin1(k.ap));
        EXPECT_EQ(forma.campos[QStringLiteral("SUCURSAL")] + u'|' + forma.campos[QStringLiteral("NUMERO")] +
                      u'|' + forma.campos[QStringLiteral("LETRA")],
                  QString::fromLatin1(k.propio));
        EXPECT_EQ(forma.lblTC, QString::fromLatin1(k.tc));
        // Stops the case if the exemptions were not set, since the next line reads the optional
        // without checking.
        ASSERT_TRUE(forma.exentos.has_value());
        EXPECT_EQ(*forma.exentos, k.exentos);
        // Called once and with true, which is the call that the other loads in these tests make as
        // well when they finish.
        EXPECT_EQ(forma.detalleOn, std::vector<bool>{true});
        EXPECT_EQ(forma.verificaciones, k.verificaciones);
    }
}

// ---- Lots and serials of the finished preparations -----------------------------------------------

TEST_F(CargaPendienteTest, FinishedPreparationsExtendTheLotsAndSerialsOfTheirLines)
{
    ajuste("FacturaNPPreparadas", "SI");
    forma.tipo = QStringLiteral("RM");
    cabecera(QStringLiteral("NP"), IdPendiente, {{"CUENTA", "C1"}});
    // AB is on rows 1 and 3, to show that lots go to one line and are not repeated on the other.
    linea("NP", "AB", {{"Cantidad", 4}, {"SECUENCIA", 1}, {"CANTIDADAFACTURAR", 4}});
    linea("NP", "C", {{"Cantidad", 2}, {"SECUENCIA", 2}, {"CANTIDADAFACTURAR", 2}});
    linea("NP", "AB", {{"Cantidad", 1}, {"SECUENCIA", 3}, {"CANTIDADAFACTURAR", 1}});
    insertar(QStringLiteral("MV_PREPARACION"), {{"idpreparacion", 1}, {"fecha_finalizacion", "2024-01-02"}});
    // This preparation has no finishing date, so its details must not count even though they name
    // the same note.
    insertar(QStringLiteral("MV_PREPARACION"), {{"idpreparacion", 2}, {"fecha_finalizacion", Valor::Null()}});
    // Lot and serial are taken as values rather than texts so that a null can be stored as well as
    // an empty one.
    const auto preparado = [this](int prep, const char *art, const Valor &lote, const Valor &serie) {
        insertar(QStringLiteral("MV_PREPARACION_DETALLES"), {{"TC", "NP"},
                                                             {"IDCOMPROBANTE", IdPendiente},
                                                             {"IDARTICULO", articulo(art)},
                                                             {"idpreparacion", prep},
                                                             {"nrolote", lote},
                                                             {"nroserie", serie}});
    };
    // Lower case on purpose: it must find the line of AB.
    preparado(1, "ab", Valor(QStringLiteral("L-1")), Valor(QStringLiteral("S1")));
    preparado(1, "AB", Valor(QStringLiteral(";L-2")), Valor::Null());
    preparado(1, "C", Valor::Null(), Valor(QString()));
    // If open preparations were read, row 2 would show "abierta" in both cells; it is expected
    // empty.
    preparado(2, "C", Valor(QStringLiteral("abierta")), Valor(QStringLiteral("abierta")));
    // No line has this article, so its lot has nowhere to go and the load must carry on without
    // it.
    preparado(1, "ZZ", Valor(QStringLiteral("sin renglon")), Valor::Null());
    EXPECT_TRUE(cargar("NP"));
    ASSERT_EQ(codigos(), (QStringList{QStringLiteral("AB"), QStringLiteral("C"), QStringLiteral("AB")}));
    // "L-1" and ";L-2" come out as "L-1L-2": the leading semicolon is not kept and the two lots
    // are joined without a separator.
    EXPECT_EQ(celda(1, ColArticulo::NroLote), QStringLiteral("L-1L-2"));
    EXPECT_EQ(celda(1, ColArticulo::NroSerie), QStringLiteral("S1"));
    EXPECT_EQ(celda(2, ColArticulo::NroLote), QString());
    EXPECT_EQ(celda(2, ColArticulo::NroSerie), QString());
    EXPECT_EQ(celda(3, ColArticulo::NroLote), QString()); // only the first line of the article
    EXPECT_EQ(celda(3, ColArticulo::NroSerie), QString());
}

// ---- The command's trap over the later steps ------------------------------------------------------

TEST_F(CargaPendienteTest, RetryRunsAFailedLaterStepAgainAndAbortEndsTheLoad)
{
    for (const int respuesta : {vbRetry, vbAbort}) {
        SCOPED_TRACE(respuesta);
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
        cabecera(QStringLiteral("RM"), IdPendiente, {{"CUENTA", "C1"}, {"IMPORTE", 10}});
        linea("RM", "A1", {{"Cantidad", 1}});
        forma = FormaDePruebaPendiente(area, cmn);
        forma.IniciaGrillas(forma.tipo);
        // The counter has already been raised when the hook runs, so it throws on the first copy
        // and lets a second one through.
        forma.alCopiar = [this] {
            if (forma.copiasEncabezado == 1)
                throw ErrorVB(3021, QStringLiteral("Sin fila"), QStringLiteral("ADODB"));
        };
        int preguntas = 0;
        // The answer comes from this function instead of a dialog, and the count shows how often
        // the trap asked.
        ModGlobal::TrampaErrores trampa(QStringLiteral("TbarCargaCpte"),
                                        [&](const ErrorVB &, const std::optional<QString> &) {
                                            ++preguntas;
                                            return respuesta;
                                        });
        DocumentoACargar d;
        d.TC = QStringLiteral("RM");
        d.IdComprobante = IdPendiente;
        d.IdComplemento = QStringLiteral("0");
        // The load holds a pointer to the trap, so the trap is declared first and outlives it. The
        // helper cargar() passes none, and errors then leave through the caller.
        CargaPendiente carga(forma, cmn, &trampa);
        // The result is Cargado after an abort too, because the lines were already in place.
        // abandonada() is what tells the two endings apart.
        EXPECT_EQ(carga.Cargar(d), CargaPendiente::Resultado::Cargado);
        EXPECT_EQ(preguntas, 1);
        EXPECT_FALSE(area.mCargaAutomatica);
        if (respuesta == vbRetry) {
            // The failed step itself is repeated, hence two copies, and the load then goes on to
            // the exemptions and the price check.
            EXPECT_EQ(forma.copiasEncabezado, 2);
            EXPECT_TRUE(forma.exentos.has_value());
            EXPECT_EQ(forma.verificaciones, 1);
            EXPECT_FALSE(trampa.abandonada());
        } else {
            // One attempt and nothing after it: exemptions, line entry and price check are
            // skipped.
            EXPECT_EQ(forma.copiasEncabezado, 1);
            EXPECT_FALSE(forma.exentos.has_value());
            EXPECT_TRUE(forma.detalleOn.empty());
            EXPECT_EQ(forma.verificaciones, 0);
            EXPECT_TRUE(trampa.abandonada());
        }
    }
}

// ---- Transport deliveries ---------------------------------------------------------------------------

TEST_F(CargaPendienteTest, ATransportDeliveryLoadsItsStockRowsOrIsRefused)
{
    using F = AnfitrionCargaCpte::FinCarga;
    struct CasoTransporte {
        const char *nombre;
        std::vector<std::pair<int, int>> filas; // complement, annulled
        bool conCargador;
        F fin;
        bool carga;
    };
    // No rows for the complement still ends as Completa, but nothing is loaded. The first row
    // decides the annulment, so the valid second one does not save the third case. Without the
    // delivery loader the answer is NoDisponible and the form stays as it was.
    const CasoTransporte casos[] = {
        {"filas del complemento 2", {{2, 0}, {2, 0}, {3, 1}}, true, F::Completa, true},
        {"sin filas del complemento", {{3, 0}}, true, F::Completa, false},
        {"primera fila anulada", {{2, 1}, {2, 0}}, true, F::Terminada, false},
        {"sin el cargador de entregas", {{2, 0}}, false, F::NoDisponible, false},
    };
    for (const CasoTransporte &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_STOCK"));
        for (const auto &[complemento, anulada] : k.filas)
            insertar(QStringLiteral("V_MV_STOCK"), {{"TC", "RM"},
                                                    {"IDCOMPROBANTE", IdPendiente},
                                                    {"IDCOMPLEMENTO", complemento},
                                                    {"IDARTICULO", articulo("T1")},
                                                    {"CANTIDAD", -1},
                                                    {"ANULADO", anulada}});
        // The three marks live in the shared area and the first case sets them, so they are
        // cleared for the ones expecting false.
        area.mLineasBloqueadas = area.mLineasDeOtroCpte = area.mCodigoBloqueado = false;
        forma = FormaDePruebaPendiente(area, cmn);
        forma.tipo = QStringLiteral("RM");
        forma.campos[QStringLiteral("LETRA")] = QStringLiteral("R");
        forma.IniciaGrillas(forma.tipo);
        QList<ClsCmnCptes::ArgumentosCarga> pedidos;
        int filasLeidas = 0;
        // Installed only when the case has a loader, since its presence is what HayCargaDeEntregas
        // reports.
        if (k.conCargador)
            forma.cargaEntregas = [&](ClsCmnCptes::ArgumentosCarga &a) {
                pedidos << a;
                // Walks the rows to the end to count them. The loader may receive no recordset, so
                // that is checked before asking for the end.
                for (; a.LrcsCpte && !a.LrcsCpte->Eof(); a.LrcsCpte->MoveNext())
                    ++filasLeidas;
                // Written into the arguments; the check on forma.idReparto below proves that the
                // value is carried back to the form.
                a.IdRepartoRM = 7;
                a.MSFlexGrid2->setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("T1"));
            };
        if (k.fin == F::Terminada)
            dialogos().responder(vbOK);
        DocumentoACargar d;
        d.carga = DocumentoACargar::Transporte;
        d.TC = QStringLiteral("RM");
        d.IdComprobante = IdPendiente;
        d.IdComplemento = QStringLiteral("2");
        EXPECT_EQ(CargasEntrega(forma).Transporte(d), k.fin);
        // Checked before the first request is read, so a load that did not happen stops the case
        // instead of reading past the list.
        ASSERT_EQ(pedidos.size(), k.carga ? 1 : 0);
        EXPECT_EQ(area.mLineasDeOtroCpte && area.mLineasBloqueadas && area.mCodigoBloqueado, k.carga);
        // The line above would also accept a refused load that set one or two of the marks; this
        // one demands that none is set.
        EXPECT_FALSE(!k.carga && (area.mLineasDeOtroCpte || area.mLineasBloqueadas || area.mCodigoBloqueado));
        if (k.carga) {
            const ClsCmnCptes::ArgumentosCarga &a = pedidos[0];
            EXPECT_EQ(a.TC, QStringLiteral("RM"));
            EXPECT_EQ(a.SucNroLetra, IdPendiente);
            EXPECT_EQ(a.IdComplemento, QStringLiteral("2"));
            // The stored row of complement 3 is not among them, so the recordset was filtered by
            // the complement.
            EXPECT_EQ(filasLeidas, 2) << "the complement's rows";
            EXPECT_FALSE(a.Compras);
            EXPECT_FALSE(a.ConvertirMoneda);
            EXPECT_EQ(a.CpteDestino, QStringLiteral("RM"));
            EXPECT_EQ(a.LetraDestino, QStringLiteral("R"));
            EXPECT_EQ(forma.idReparto, 7);
            EXPECT_EQ(forma.complementoTransporte, QStringLiteral("2"));
            EXPECT_EQ(forma.campos[QStringLiteral("AP_SUCURSAL")] + u'|' +
                          forma.campos[QStringLiteral("AP_NUMERO")] + u'|' +
                          forma.campos[QStringLiteral("AP_LETRA")],
                      QStringLiteral("0001|00001234|A"));
            EXPECT_EQ(forma.lblTC, QStringLiteral("RM"));
        } else {
            EXPECT_EQ(forma.complementoTransporte, QStringLiteral("sin tocar"));
            EXPECT_EQ(forma.lblTC, QStringLiteral("..."));
            EXPECT_TRUE(codigos().isEmpty());
        }
        if (k.fin == F::Terminada) {
            EXPECT_EQ(dialogos().ultimo().texto,
                      QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!"));
            EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Aviso al Operador!!!"));
            // After the refusal Save must be enabled again, as with the other loads.
            ASSERT_FALSE(forma.grabar.empty());
            EXPECT_TRUE(forma.grabar.back());
        }
    }
}

// ---- Pending supplier credit notes -------------------------------------------------------------------

class NotaProveedorTest : public CargaPendienteTest {
protected:
    void asiento(const QString &tc, const QString &id, int secuencia, const char *cuenta, double importe,
                 Campos mas = {})
    {
        // The key is stored by parts, cut at 4 and 12 characters. The length of the last cut is 1,
        // so a short or empty key gives blanks.
        mas.insert(mas.begin(), {{"TC", tc},
                                 {"SUCURSAL", id.mid(0, 4)},
                                 {"NUMERO", id.mid(4, 8)},
                                 {"LETRA", id.mid(12, 1)},
                                 {"Secuencia", secuencia},
                                 {"CUENTA", cuenta},
                                 {"IMPORTE", importe}});
        insertar(QStringLiteral("MV_ASIENTOS"), mas);
    }
    // The note: supplier 121, goods difference 100, its VAT 21; the origin invoice's supplier line
    // at 10.5.
    void nota(const QString &origen, const QString &texto)
    {
        // The supplier line comes first and carries what concerns the whole note: its text and the
        // document it came from. The other two are the differences, 100 and 21, which add up to
        // its 121.
        asiento(QStringLiteral("NCPE"), Nota, 1, "2.1.01", 121,
                {{"Detalle", texto}, {"TC_ORIGEN", "FCP"}, {"CPTE_ORIGEN", origen}});
        asiento(QStringLiteral("NCPE"), Nota, 2, "5.1.01", 100);
        asiento(QStringLiteral("NCPE"), Nota, 3, "1.1.05", 21);
        // Entry of the origin invoice, which holds the rate of 10.5. The form's own rate is 21, so
        // the test can tell which one was used.
        asiento(QStringLiteral("FCP"), QStringLiteral("000100009999A"), 1, "2.1.01", 1210,
                {{"LIVA_ALICIVA", 10.5}});
        // Just this account has a description; the other one must show its code followed by a
        // blank.
        insertar(QStringLiteral("MA_CUENTAS"),
                 {{"CODIGO", "5.1.01"}, {"DESCRIPCION", "Diferencias de mercaderia"}});
    }
    // The three cells joined with bars: an account line reads "5.1.01 Diferencias de
    // mercaderia|5.1.01|0", a text line has the last two blank.
    QString fila3(int r) const
    {
        const GrillaFlex &g = area.MSFlexGrid3;
        return g.TextMatrix(r, ColOtroConcepto::Detalle) + u'|' + g.TextMatrix(r, ColOtroConcepto::Cuenta) +
               u'|' + g.TextMatrix(r, ColOtroConcepto::Libre);
    }
    const QString Nota = QStringLiteral("000300000077B");
};

TEST_F(NotaProveedorTest, TheNoteBecomesTheSupplierItsDifferencesAndItsText)
{
    // Five characters over the limit of 45, so the text needs two rows.
    const QString texto = QString(45, u'a') + QStringLiteral("resto");
    nota(QStringLiteral("000100009999A"), texto);
    struct CasoNota {
        const char *ajuste;
        QStringList filas;
    };
    // An account that equals the setting is left out, so the VAT line of 21 disappears. Without
    // the setting both differences are loaded.
    const CasoNota casos[] = {
        {"1.1.05", {QStringLiteral("5.1.01 Diferencias de mercaderia|5.1.01|0")}},
        {nullptr,
         {QStringLiteral("5.1.01 Diferencias de mercaderia|5.1.01|0"), QStringLiteral("1.1.05 |1.1.05|0")}},
    };
    for (const CasoNota &k : casos) {
        SCOPED_TRACE(k.ajuste ? k.ajuste : "sin ajuste");
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'CUENTADIFMERCADERIAIVA'"));
        if (k.ajuste)
            ajuste("CUENTADIFMERCADERIAIVA", k.ajuste);
        forma = FormaDePruebaPendiente(area, cmn);
        forma.IniciaGrillas(forma.tipo);
        CargasEntrega(forma).NotaCreditoPendiente(QStringLiteral("NCPE"), Nota);
        EXPECT_EQ(forma.campos[QStringLiteral("CUENTA")], QStringLiteral("2.1.01"));
        EXPECT_EQ(forma.validados, QStringList{QStringLiteral("CUENTA")});
        EXPECT_EQ(forma.porcIvaNota, 10.5);
        EXPECT_EQ(forma.campos[QStringLiteral("AP_SUCURSAL")] + forma.campos[QStringLiteral("AP_NUMERO")] +
                      forma.campos[QStringLiteral("AP_LETRA")],
                  Nota);
        EXPECT_EQ(forma.lblTC, QStringLiteral("NCPE"));
        const int importes = int(k.filas.size());
        // Heading, one row per amount, two of text and an empty one at the end: 5 rows with one
        // amount and 6 with two.
        ASSERT_EQ(area.MSFlexGrid3.Rows(), 1 + importes + 2 + 1);
        QStringList validados;
        for (int r = 1; r <= importes; ++r) {
            EXPECT_EQ(fila3(r), k.filas[r - 1]);
            // Each amount must be validated in its own row, column 1, with the editor already
            // holding it formatted. The rows of text are not validated.
            validados << QString::number(r) + QStringLiteral("|1|") +
                             ModGlobal::FmtMoneda(Valor(r == 1 ? 100 : 21), -1, false) +
                             QStringLiteral("|OCImporteSinIva");
        }
        EXPECT_EQ(forma.validadosOC, validados);
        EXPECT_EQ(fila3(importes + 1), QString(45, u'a') + QStringLiteral("||"));
        EXPECT_EQ(fila3(importes + 2), QStringLiteral("resto||"));
        EXPECT_EQ(fila3(importes + 3), QStringLiteral("||")) << "the empty row";
        EXPECT_EQ(forma.detalleOn, std::vector<bool>{true});
    }
}

TEST_F(NotaProveedorTest, TheRateComesFromTheOriginEntryAndANoteWithoutRowsKeepsTheGrids)
{
    struct CasoTasa {
        const char *origen;
        double tasa;
    };
    // A 13-character origin is looked up and gives 10.5, or 0 when it has no entry. One of 12
    // characters or none is not looked up, and the form's 21 is used.
    for (const CasoTasa &k : {CasoTasa{"000100009999A", 10.5}, CasoTasa{"00010000999A", 21},
                              CasoTasa{"000100008888A", 0}, CasoTasa{"", 21}}) {
        SCOPED_TRACE(k.origen);
        ejecutar(*db, QStringLiteral("DELETE FROM MV_ASIENTOS"));
        ejecutar(*db, QStringLiteral("DELETE FROM MA_CUENTAS"));
        nota(QString::fromLatin1(k.origen), QString());
        forma = FormaDePruebaPendiente(area, cmn);
        forma.IniciaGrillas(forma.tipo);
        CargasEntrega(forma).NotaCreditoPendiente(QStringLiteral("NCPE"), Nota);
        EXPECT_EQ(forma.porcIvaNota, k.tasa);
    }
    // No rows: the key is kept, the grids stay, line entry.
    forma = FormaDePruebaPendiente(area, cmn);
    forma.IniciaGrillas(forma.tipo);
    // A mark in the grid, which shows whether a note without rows lays the grids out again.
    area.MSFlexGrid3.setTextMatrix(1, ColOtroConcepto::Detalle, QStringLiteral("ya estaba"));
    CargasEntrega(forma).NotaCreditoPendiente(QStringLiteral("NCPE"), QStringLiteral("000900000001X"));
    // The applied key and the label are set even though the note has no rows; the rate and the
    // account are left alone.
    EXPECT_EQ(forma.campos[QStringLiteral("AP_NUMERO")], QStringLiteral("00000001"));
    EXPECT_EQ(forma.lblTC, QStringLiteral("NCPE"));
    EXPECT_EQ(area.MSFlexGrid3.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("ya estaba"));
    EXPECT_FALSE(forma.porcIvaNota.has_value());
    EXPECT_TRUE(forma.validados.isEmpty());
    EXPECT_EQ(forma.detalleOn, std::vector<bool>{true});
}

TEST(PartesDescripcionNota, PiecesOfAtMost45Characters)
{
    const QString a45(45, u'x');
    // An empty text gives one empty piece, not an empty list, so a caller that writes a row per
    // piece still writes one.
    EXPECT_EQ(CargasEntrega::PartesDescripcion(QString()), QStringList{QString()});
    // Exactly 45 characters are one piece with no empty one behind it. One more opens a second
    // piece, and 90 give two full ones.
    EXPECT_EQ(CargasEntrega::PartesDescripcion(a45), QStringList{a45});
    EXPECT_EQ(CargasEntrega::PartesDescripcion(a45 + u'y'), (QStringList{a45, QStringLiteral("y")}));
    EXPECT_EQ(CargasEntrega::PartesDescripcion(a45 + a45), (QStringList{a45, a45}));
}

// ---- Voucher books ---------------------------------------------------------------------------------

class BonosTest : public CargaPendienteTest {
protected:
    void SetUp() override
    {
        CargaPendienteTest::SetUp();
        // Book 11 runs from 1101 to 1150, and the others follow the same rule. Book 12 has another
        // credit account, so a line taken from the wrong book would show it.
        for (int b : {11, 12, 13})
            insertar(QStringLiteral("V_MV_BONOS"), {{"IDTIPOBONO", "   1"},
                                                    {"IDBONO", b},
                                                    {"CUENTA", "C1"},
                                                    {"CUENTACREDITO", b == 12 ? "4.1.02" : "4.1.01"},
                                                    {"DESDE", b * 100 + 1},
                                                    {"HASTA", b * 100 + 50},
                                                    {"FECHACARGA", "2024-03-05"},
                                                    {"Unitario", 10},
                                                    {"TOTAL", 605}});
    }
    QStringList otros() const
    {
        QStringList r;
        const GrillaFlex &g = area.MSFlexGrid3;
        // Reads every row under the heading, the empty last one included, so the expected sizes
        // are the books plus one.
        for (int f = 1; f < g.Rows(); ++f)
            r << g.TextMatrix(f, ColOtroConcepto::Detalle) + u'|' +
                     g.TextMatrix(f, ColOtroConcepto::ImporteSinIVA) + u'|' +
                     g.TextMatrix(f, ColOtroConcepto::Cuenta) + u'|' +
                     g.TextMatrix(f, ColOtroConcepto::Clase) + u'|' + g.TextMatrix(f, ColOtroConcepto::Libre);
        return r;
    }
    static QString detalle(int b)
    {
        // Uses the program's own text for a book, so these tests check which book is on each line
        // and not the wording.
        return CargasEntrega::DetalleBono(QString::number(b * 100 + 1), QString::number(b * 100 + 50),
                                          QStringLiteral("05/03/2024"), QStringLiteral("10"));
    }
};

TEST_F(BonosTest, TheChosenBooksBecomeOtherConceptLines)
{
    struct CasoBonos {
        const char *condicion;
        int importe; // 605 without 21 %, or without 21 % and 10.5 %
    };
    // 605 / 1.21 is exactly 500. With both rates 605 / 1.315 is about 460.08, so the 460 here just
    // marks the case and is not compared.
    for (const CasoBonos &k : {CasoBonos{"1", 500}, CasoBonos{"2", 460}, CasoBonos{"6", 460}}) {
        SCOPED_TRACE(k.condicion);
        forma = FormaDePruebaPendiente(area, cmn);
        forma.IniciaGrillas(forma.tipo);
        forma.campos[QStringLiteral("CONDICIONIVA")] = QString::fromLatin1(k.condicion);
        // The blank after the comma and the descending order must both be accepted.
        forma.bonosElegidos = QStringLiteral("13, 11");
        CargasEntrega(forma).Bonos(QStringLiteral("C1"));
        EXPECT_EQ(forma.cuentasBonos, QStringList{QStringLiteral("C1")});
        const QString monto = ModGlobal::FmtMoneda(
            Valor(Moneda::desdeDouble(605.0 / (k.importe == 500 ? 1.21 : 1.315))), -1, false);
        const QStringList filas = otros();
        ASSERT_EQ(filas.size(), 3);
        // In the order read: both books, one empty row.
        QStringList esperadas;
        for (const QString &f : filas.mid(0, 2))
            esperadas << f;
        // The order of the two books is not fixed, so each is searched for; only the empty row has
        // a set place, the last.
        EXPECT_TRUE(esperadas.contains(detalle(11) + u'|' + monto + QStringLiteral("|4.1.01|   1|11")))
            << filas.join(u'\n').toStdString();
        EXPECT_TRUE(esperadas.contains(detalle(13) + u'|' + monto + QStringLiteral("|4.1.01|   1|13")));
        EXPECT_EQ(filas[2], QStringLiteral("||||"));
        // One validation per book and none for the empty row.
        EXPECT_EQ(forma.validadosOC.size(), 2);
        EXPECT_TRUE(forma.validadosOC[0].endsWith(u'|' + monto + QStringLiteral("|OCImporteSinIva")));
        EXPECT_EQ(forma.otrosAlFrente, 1);
    }
}

TEST_F(BonosTest, ABadOrEmptyChoiceLoadsNothingAndLinesAreReplacedOnlyOnYes)
{
    // One bad element rejects the whole choice: "11,x" does not load book 11 either.
    for (const char *eleccion : {"", " ", "11,x", "11) OR (1=1", "11;DELETE FROM V_MV_BONOS"}) {
        SCOPED_TRACE(eleccion);
        forma = FormaDePruebaPendiente(area, cmn);
        forma.IniciaGrillas(forma.tipo);
        area.MSFlexGrid2.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
        forma.bonosElegidos = QString::fromLatin1(eleccion);
        CargasEntrega(forma).Bonos(QString());
        // The line already in the document stays and no question is asked, so the choice is
        // checked before the grids are touched.
        EXPECT_EQ(codigos(), QStringList{QStringLiteral("A1")});
        EXPECT_EQ(forma.otrosAlFrente, 0);
    }
    // The document holds a line: No keeps it, Yes replaces it.
    for (const int respuesta : {vbNo, vbYes}) {
        forma = FormaDePruebaPendiente(area, cmn);
        forma.IniciaGrillas(forma.tipo);
        area.MSFlexGrid2.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
        forma.bonosElegidos = QStringLiteral("12");
        dialogos().responder(respuesta);
        CargasEntrega(forma).Bonos(QStringLiteral("C1"));
        const DialogoVisto v = dialogos().ultimo();
        EXPECT_EQ(v.texto, QStringLiteral("El comprobante ya tiene renglones: se reemplazarán por los bonos "
                                          "elegidos. ¿Continúa?"));
        EXPECT_EQ(v.titulo, QStringLiteral("Atención"));
        EXPECT_EQ(v.botones, vbYesNo);
        // The second button, No, is the default, so pressing Enter keeps the lines already
        // entered.
        EXPECT_EQ(v.codigo & vbDefaultButton2, vbDefaultButton2);
        if (respuesta == vbNo) {
            EXPECT_EQ(codigos(), QStringList{QStringLiteral("A1")});
            // The single row is the empty one: with No, nothing was added to the other concepts.
            EXPECT_EQ(otros().size(), 1);
        } else {
            // Yes clears the article lines as well, not just the grid that receives the books.
            EXPECT_TRUE(codigos().isEmpty());
            ASSERT_EQ(otros().size(), 2);
            EXPECT_TRUE(otros()[0].startsWith(detalle(12)));
            // The credit account of book 12, which proves that the chosen book was read and not
            // one of the others.
            EXPECT_TRUE(otros()[0].contains(QStringLiteral("|4.1.02|")));
        }
    }
}

TEST_F(CargaPendienteTest, HostilePickedKeysOnlyEnterAsValues)
{
    cabecera(QStringLiteral("RM"), IdPendiente, {{"CUENTA", "C1"}});
    linea("RM", "R1", {{"Cantidad", 1}});
    for (const char *id : {"x' OR '1'='1", "000100001234A' --", "'; DELETE FROM V_MV_CPTE; --"}) {
        SCOPED_TRACE(id);
        // False means that no header was found: the text was compared whole, although the second
        // key begins with the stored one.
        EXPECT_FALSE(cargar("RM", QString::fromUtf8(id)));
        EXPECT_TRUE(codigos().isEmpty());
    }
    // The type and the complement are tried as well, each with the other parts valid, so the odd
    // part alone is what stops the load.
    EXPECT_FALSE(cargar("RM' OR '1'='1"));
    EXPECT_FALSE(cargar("RM", IdPendiente, "7 OR 1=1"));
    // Save was not switched at all: a header that is not found ends the load before it reaches the
    // form.
    EXPECT_TRUE(forma.grabar.empty());
    // The same document still loads afterwards, so none of the earlier keys removed or changed its
    // rows.
    EXPECT_TRUE(cargar("RM"));
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("R1")});
}

} // namespace

// The totals engine's document totalling: the task, article and other-concept passes over the
// document's lines, the document's figures, and the totals without the dialog.

#include "document/totales/clstotales.h"

#include "document/totales/clstotales_interno.h"
#include "document/totales/clstotales_totalizar.h"
#include "document/totales/lineas_totales.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"

#include <cmath>

using ClsTotalesInterno::AcumuladosTotalizar;
using ClsTotalesInterno::esLetra;

namespace {

// Error numbers of a modal show that the trap answers by itself.
constexpr long YaVisible = 400;        // the dialog is already shown: hide it and run the step again
constexpr long OtraVentanaModal = 402; // another modal window is in front: skip the step

// A figure rounded to the program's decimals.
Moneda redondeada(Moneda m)
{
    return Moneda::desdeTexto(ModGlobal::FmtMoneda(Valor(m), -1));
}

// One run of Totalizar over the lines. Each step of a pass works on the current line, kept here, so
// that the trap's steps capture only the run.
class Totalizacion {
public:
    Totalizacion(clsTotales &t, ModGlobal::Trampa &trampa, const QString &letra, bool exIvaServicios,
                 bool exIvaArticulos, bool exIvaOtros)
        : m_t(t), m_trampa(trampa), m_letra(letra), m_exIvaServicios(exIvaServicios),
          m_exIvaArticulos(exIvaArticulos), m_exIvaOtros(exIvaOtros)
    {
    }

    AcumuladosTotalizar ac;

    // The card-surcharge account of the other-concept lines: setting "CtaRecargo", "43101" when
    // blank. Read before anything is totalled: the read lets window events run.
    void leerCuentaRecargo()
    {
        m_cuentaRecargo = ModGlobal::Cfg(QStringLiteral("CtaRecargo")).trimmed();
        if (m_cuentaRecargo.isEmpty())
            m_cuentaRecargo = QStringLiteral("43101");
    }
    void tareas(const QList<LineaTareaTotales> &lineas);
    void articulos(const QList<LineaArticuloTotales> &lineas);
    void otrosConceptos(const QList<LineaOtroConcepto> &lineas);

private:
    // The line being totalled.
    struct Linea {
        bool vacia = false;
        bool exenta = false;
        Moneda importe; // unit amount (tasks, articles) or the amount (other concepts)
        Moneda valor;   // the line's value without VAT
        Moneda iva;
        Moneda neto;
        double tasa = 0;       // the rate the VAT is computed with
        double tasaPropia = 0; // the line's own rate column
        double minutos = 0;
        Moneda precio, cantidad, impuesto;
    };

    bool sigue() const { return !m_trampa.abandonada(); }
    // A step on the current line (the closure holds only the run, so it is never allocated).
    bool paso(void (Totalizacion::*accion)())
    {
        m_accion = accion;
        return m_trampa.paso([this] { (this->*m_accion)(); });
    }

    void leerTarea();
    void sumarTarea();
    void reservarTarea();
    void leerArticulo();
    void medidasArticulo();
    void ivaArticulo();
    void importesArticulo();
    void netoArticulo();
    void reservarArticulo();
    void recargoOtroConcepto();
    void sumarOtroConcepto();

    clsTotales &m_t;
    ModGlobal::Trampa &m_trampa;
    const QString &m_letra;
    const bool m_exIvaServicios;
    const bool m_exIvaArticulos;
    const bool m_exIvaOtros;
    void (Totalizacion::*m_accion)() = nullptr;
    // The line being totalled, of its kind.
    const LineaTareaTotales *m_tarea = nullptr;
    const LineaArticuloTotales *m_articulo = nullptr;
    const LineaOtroConcepto *m_otro = nullptr;
    Linea m_l;
    // Read once per run.
    bool m_conM3 = false, m_conBL = false, m_conKG = false;
    bool m_correccionFinal = false; // the final-price correction applies to the document
    Moneda m_tasaRecargo;           // the surcharge rate of the article lines
    QString m_cuentaRecargo;
};

// ---- Tasks --------------------------------------------------------------------------------------

void Totalizacion::tareas(const QList<LineaTareaTotales> &lineas)
{
    for (qsizetype i = 0; i < lineas.size() && sigue(); ++i) {
        m_tarea = &lineas[i];
        m_l = Linea();
        paso(&Totalizacion::leerTarea);
        if (m_l.vacia)
            continue;
        paso(&Totalizacion::sumarTarea);
        paso(&Totalizacion::reservarTarea);
    }
}

void Totalizacion::leerTarea()
{
    const LineaTareaTotales &t = *m_tarea;
    m_l.vacia = t.codigo.trimmed().isEmpty();
    if (m_l.vacia)
        return;
    m_l.tasaPropia = t.tasaIva;
    m_l.tasa = m_l.tasaPropia == 0 ? m_t.gAlicIVA : m_l.tasaPropia;
    m_l.importe = t.importeSinIva;
    m_l.minutos = t.minutos;
    m_l.valor = Moneda::desdeDouble(m_l.importe.aDouble() * m_l.minutos / 60);
    m_l.exenta = t.exenta || m_exIvaServicios;
}

void Totalizacion::sumarTarea()
{
    ac.subtotal += m_l.valor;
    ac.serviciosSinIVA += m_l.valor;
    if (m_l.exenta) {
        ac.netoNoGravado += m_l.valor;
        ac.netoExento += m_l.valor;
        ac.netoNoGravadoServicios += m_l.valor;
        return;
    }
    m_l.neto = m_l.valor;
    ac.netoGravado += m_l.valor;
    ac.netoGravadoServicios += m_l.valor;
    // Only hours worked at a positive price carry VAT: a line of no time (or less) has no VAT.
    if (m_l.minutos > 0 && m_l.importe > Moneda()) {
        m_l.iva = Moneda::desdeDouble(m_t.ImporteIVA(m_l.importe, m_l.tasa) / 60 * m_l.minutos);
        ac.iva += m_l.iva;
        ac.ivaServicios += m_l.iva;
        // The surcharge at half the line's rate.
        ac.ivaRecargo += Moneda::desdeDouble(
            m_t.ImporteIVAREC(m_l.importe, Moneda::desdeDouble(m_l.tasa / 2)).aDouble() / 60 * m_l.minutos);
    }
}

void Totalizacion::reservarTarea()
{
    if (m_l.exenta)
        return;
    if (m_l.tasaPropia != 0)
        ac.reservar(float(m_l.tasaPropia), m_l.iva, m_l.neto);
    else if (m_l.iva > Moneda())
        ac.reservar(float(m_t.gAlicIVA), m_l.iva, m_l.neto);
}

// ---- Articles -----------------------------------------------------------------------------------

void Totalizacion::articulos(const QList<LineaArticuloTotales> &lineas)
{
    m_conM3 = !ModGlobal::gUnidadMedidaM3.trimmed().isEmpty();
    m_conBL = !ModGlobal::gUnidadMedidaBL.trimmed().isEmpty();
    m_conKG = !ModGlobal::gUnidadMedidaKG.trimmed().isEmpty();
    m_correccionFinal = !m_t.PreciosFinalesNeto() && (esLetra(m_letra, "B") || m_t.PreciosFinales()) &&
                        !Textos::igualRecortado(m_t.mTc, "FP") && !Textos::igualRecortado(m_t.mTc, "NCFP") &&
                        !Textos::igualRecortado(m_t.mTc, "NP");
    m_trampa.paso([this] { m_tasaRecargo = Moneda::desdeDouble(ToziJix2::TextoANumero(m_t.mAlicIVARec)); });
    m_trampa.paso([this] { m_t.mTotalM3 = m_t.mTotalBL = m_t.mTotalKG = Moneda(); });
    for (qsizetype i = 0; i < lineas.size() && sigue(); ++i) {
        m_articulo = &lineas[i];
        m_l = Linea();
        paso(&Totalizacion::leerArticulo);
        if (m_l.vacia)
            continue;
        paso(&Totalizacion::medidasArticulo);
        paso(&Totalizacion::ivaArticulo);
        paso(&Totalizacion::importesArticulo);
        paso(&Totalizacion::netoArticulo);
        paso(&Totalizacion::reservarArticulo);
    }
    // The rounding of the lines goes to the net that holds the lines, whatever its sign, so that
    // the document adds up to its lines' totals.
    m_trampa.paso([this] {
        if (ac.totalRedondeo == Moneda())
            return;
        if (ac.netoGravado > Moneda())
            ac.netoGravado += ac.totalRedondeo;
        else
            ac.netoNoGravado += ac.totalRedondeo;
    });
}

void Totalizacion::leerArticulo()
{
    const LineaArticuloTotales &a = *m_articulo;
    m_l.vacia = a.codigo.trimmed().isEmpty();
    if (m_l.vacia)
        return;
    m_l.exenta = a.exenta || m_exIvaArticulos;
    m_l.precio = a.precioUnitario;
    m_l.importe = m_t.ImporteMenosPorcDto(a.precioSinIva, a.porcDto);
    m_l.cantidad = a.cantidad;
    m_l.impuesto = a.impuestos;
    if (m_t.PreciosFinales())
        m_l.precio -= m_l.impuesto;
    m_l.tasaPropia = a.tasaIva;
}

void Totalizacion::medidasArticulo()
{
    const LineaArticuloTotales &a = *m_articulo;
    if (m_conM3)
        m_t.mTotalM3 += a.m3;
    m_t.mTotalBL += m_conBL ? a.bultos : m_l.cantidad;
    if (m_conKG)
        m_t.mTotalKG += a.kg;
}

void Totalizacion::ivaArticulo()
{
    if (m_l.exenta)
        return;
    m_l.iva = Moneda::desdeDouble(m_t.ImporteIVA(m_l.importe, m_l.tasaPropia) * m_l.cantidad.aDouble());
    ac.iva += m_l.iva;
    ac.ivaRecargo +=
        Moneda::desdeDouble(m_t.ImporteIVAREC(m_l.importe, m_tasaRecargo).aDouble() * m_l.cantidad.aDouble());
}

void Totalizacion::importesArticulo()
{
    const Moneda redondeo = m_articulo->redondeo;
    ac.totalRedondeo += redondeo;
    m_l.valor = m_l.importe * m_l.cantidad;
    ac.subtotal += m_l.valor + redondeo;
    ac.repuestosSinIVA += m_l.valor + redondeo;
    ac.impuestosInternos += m_l.impuesto * m_l.cantidad;
    ac.impuestoITC += m_articulo->itc * m_l.cantidad;
}

void Totalizacion::netoArticulo()
{
    if (m_l.exenta) {
        ac.netoNoGravado += m_l.valor;
        ac.netoExento += m_l.valor;
        ac.netoNoGravadoInsumos += m_l.valor;
        return;
    }
    m_l.neto = m_l.valor;
    // Final prices: the line's net and VAT come out of the price shown, so that they add up to it.
    if (m_correccionFinal && !(m_articulo->porcDto > 0) && m_l.tasaPropia > 0) {
        const Moneda bruto = m_l.precio * m_l.cantidad;
        if (std::abs((m_l.neto + m_l.iva - bruto).aDouble()) > 0.001) {
            ac.iva -= m_l.iva;
            m_l.neto = Moneda::desdeDouble(bruto.aDouble() / (m_l.tasaPropia / 100 + 1));
            m_l.iva = bruto - m_l.neto;
            ac.iva += m_l.iva;
        }
    }
    ac.netoGravado += m_l.neto;
    ac.netoGravadoInsumos += m_l.neto;
}

void Totalizacion::reservarArticulo()
{
    // The articles' VAT as the document counts it (after the final-price correction).
    ac.ivaInsumos += m_l.iva;
    m_t.mImporteIVAInsumos += m_l.iva;
    if (m_l.exenta)
        return;
    if (m_l.tasaPropia != 0 && m_l.iva != Moneda())
        ac.reservar(float(m_l.tasaPropia), m_l.iva, m_l.neto);
    else if (m_l.iva > Moneda())
        ac.reservar(float(m_t.gAlicIVA), m_l.iva, m_l.neto);
}

// ---- Other concepts -----------------------------------------------------------------------------

void Totalizacion::otrosConceptos(const QList<LineaOtroConcepto> &lineas)
{
    ac.lineasRecargo = Moneda();
    for (qsizetype i = 0; i < lineas.size() && sigue(); ++i) {
        m_otro = &lineas[i];
        m_l = Linea();
        paso(&Totalizacion::recargoOtroConcepto);
        paso(&Totalizacion::sumarOtroConcepto);
    }
}

void Totalizacion::recargoOtroConcepto()
{
    if (m_otro->cuenta.trimmed().compare(m_cuentaRecargo, Qt::CaseInsensitive) == 0)
        ac.lineasRecargo += m_otro->importeSinIva;
}

void Totalizacion::sumarOtroConcepto()
{
    const LineaOtroConcepto &o = *m_otro;
    if (o.detalle.trimmed().isEmpty())
        return;
    const QString &clase = o.clase;
    const Moneda importe = o.importeSinIva;
    if (Textos::igualRecortado(clase, "RB")) {
        ac.percepcionIBrutos += importe;
        return;
    }
    if (Textos::igualRecortado(clase, "RI")) {
        ac.percepcionIVA += importe;
        return;
    }
    ac.otrosSinIVA += importe;
    ac.subtotal += importe;
    if (m_exIvaOtros || o.tasaIva.trimmed() == u"-1") {
        ac.netoNoGravado += importe;
        if (m_exIvaOtros)
            ac.netoExento += importe;
        ac.netoNoGravadoOtros += importe;
        return;
    }
    const Moneda iva = Moneda::desdeDouble(m_t.ImporteIVA(importe, 0));
    ac.netoGravado += importe;
    ac.iva += iva;
    ac.ivaRecargo += m_t.ImporteIVAREC(importe, Moneda());
    ac.ivaOtros += iva;
    ac.netoGravadoOtros += importe;
    m_t.mImporteIVAOtros += iva;
    if (m_exIvaOtros || iva == Moneda())
        return;
    const double tasaPropia = ToziJix2::TextoANumero(o.tasaIva);
    ac.reservar(float(tasaPropia != 0 ? tasaPropia : m_t.gAlicIVA), iva, importe);
}

} // namespace

void clsTotales::Totalizar(const LineasTotales &Lineas, const QString &CondIVACliente, const QString &Letra,
                           bool ExIvaServicios, bool ExIvaArticulos, bool ExIvaOtros, bool MuestraFormTotales,
                           const QString &Proveedor, const QString &CondicionCpra, bool SoloTotalizar,
                           const QString &IDPercIB, const QString &IdPercIVA, bool &Totalmanual,
                           const QString &TcCtrol, const QString &Sucursal, bool TotalizaTarjeta)
{
    ModGlobal::Trampa t(QStringLiteral("Totalizar"),
                        [this](const ErrorVB &e, const std::optional<QString> &rutina) -> int {
                            if (e.Number == YaVisible) {
                                if (FrmMvVTotales)
                                    FrmMvVTotales->Hide();
                                return vbRetry;
                            }
                            if (e.Number == OtraVentanaModal)
                                return vbIgnore;
                            return ModGlobal::ManejaError(e, ModGlobal::BotonesError, rutina);
                        });

    // The one setting the passes read, once per call and before the first figure is touched: the
    // database read lets window events run, and none may run in the middle of the totals.
    Totalizacion run(*this, t, Letra, ExIvaServicios, ExIvaArticulos, ExIvaOtros);
    AcumuladosTotalizar &ac = run.ac;
    if (Lineas.otros)
        t.paso([&run] { run.leerCuentaRecargo(); });

    // 1. Start.
    t.paso([&] {
        mTotalM3 = mTotalBL = mTotalKG = Moneda();
        mPorcentajeRetGan = mPorcentajeRetIB = mPorcentajeRetIVA = Moneda();
        mImporteIVAInsumos = mImporteIVAOtros = Moneda();
        mImprimirRecibo = false;
        if (MuestraFormTotales)
            mTienePagos = false;
    });
    // 2. The dialog first: the surcharge VAT of every line reads the customer's condition from it.
    t.paso([&] {
        DialogoTotales &d = dialogoTotales();
        d.apTC = apTC;
        d.apCpte = apCpte;
        d.pCondicionIVA = CondIVACliente;
    });

    // 3 to 5. The line passes.
    if (Lineas.tareas && !t.abandonada())
        run.tareas(*Lineas.tareas);
    if (Lineas.articulos && !t.abandonada())
        run.articulos(*Lineas.articulos);
    if (Lineas.otros && !t.abandonada())
        run.otrosConceptos(*Lineas.otros);

    // 6. The document.
    t.paso([&] {
        ac.variasTasas = (ac.tasa[0] > 0 && ac.tasa[1] > 0) || (ac.tasa[2] > 0 && ac.tasa[0] > 0) ||
                         (ac.tasa[1] > 0 && ac.tasa[2] > 0);
    });
    t.paso([&] {
        mTotal = ac.iva + ac.ivaRecargo + ac.netoGravado + ac.netoNoGravado + ac.impuestosInternos +
                 ac.impuestoITC;
        mNetoNoGravadoLineas = ac.netoNoGravado;
        mNetoExentoLineas = ac.netoExento;
    });
    // Sales documents: the perceptions computed for the customer join the "RB" and "RI" lines.
    if (!mEsProveedores && !t.abandonada())
        ClsTotalesInterno::percepciones(*this, ac, t, IDPercIB, IdPercIVA, Sucursal);

    // 7. Only totals, and 8. the card surcharge: the document's figures.
    if (!t.abandonada() && (SoloTotalizar || TotalizaTarjeta)) {
        t.paso([&] {
            mTotal =
                redondeada(ac.iva + ac.ivaRecargo + ac.netoGravado + ac.netoNoGravado + ac.percepcionIBrutos +
                           ac.percepcionIVA + ac.impuestosInternos + ac.impuestoITC);
        });
        t.paso([&] { mServiciosSinIVA = redondeada(ac.serviciosSinIVA); });
        t.paso([&] { mRepuestosSinIVA = redondeada(ac.repuestosSinIVA); });
        t.paso([&] { mOtrosSinIVA = redondeada(ac.otrosSinIVA); });
        t.paso([&] { mAlicIVA = ModGlobal::FmtMoneda(Valor(ac.tasa[0]), -1); });
        t.paso([&] {
            mTotalDebitos = mTotal;
            mNetoGravado = ac.netoGravado;
            mNetoNoGravado = ac.netoNoGravado;
        });
        if (SoloTotalizar)
            return;
        t.paso([&] { mTotalCobrarComanda = mTotal; });
    }
    if (t.abandonada())
        return;

    // The dialog has three rate slots: a document with a fourth rate is not handed over, so that no
    // VAT is left out of what the dialog shows and the save books.
    if (ac.tasaSinLugar && (MuestraFormTotales || TotalizaTarjeta)) {
        Aceptar = false;
        Dialogos::MsgBox(
            QStringLiteral("El comprobante no puede tener más de 3 alicuotas. Corrijalo para continuar."),
            vbOKOnly + vbExclamation, QStringLiteral("Aviso"));
        return;
    }

    // 10 and 11. The purchase rules.
    if (mEsProveedores) {
        ClsTotalesInterno::libroIvaCompras(*this, ac, t, Totalmanual);
        ClsTotalesInterno::importacionAutomatica(*this, ac, t, Totalmanual);
    }

    // 9 and 12. The hand-over to the totals dialog and the read-back.
    if (!t.abandonada())
        ClsTotalesInterno::entregarAlDialogo(*this, ac, t,
                                             {CondIVACliente, Letra, MuestraFormTotales, Proveedor,
                                              CondicionCpra, IDPercIB, IdPercIVA, Totalmanual, TcCtrol,
                                              TotalizaTarjeta});
}

Moneda clsTotales::NetoExento() const
{
    if (mNetoExentoLineas == Moneda() || mNetoNoGravadoLineas == Moneda() || mNetoNoGravado == Moneda())
        return Moneda();
    if (mNetoExentoLineas == mNetoNoGravadoLineas)
        return mNetoNoGravado;
    const Moneda parte = Moneda::desdeInvariante(ModGlobal::FmtMonedaPunto(
        Valor(mNetoNoGravado.aDouble() * mNetoExentoLineas.aDouble() / mNetoNoGravadoLineas.aDouble()), 2));
    // Never more than the untaxed net, nor of the other sign.
    if (mNetoNoGravado > Moneda())
        return parte < Moneda() ? Moneda() : parte > mNetoNoGravado ? mNetoNoGravado : parte;
    return parte > Moneda() ? Moneda() : parte < mNetoNoGravado ? mNetoNoGravado : parte;
}

Moneda clsTotales::ObtieneImporte(const LineasTotales &Lineas, const QString &CondIVACliente,
                                  const QString &Letra, const QString &IDPercIB, const QString &IdPercIVA,
                                  bool ExIvaServicios, bool ExIvaArticulos, bool ExIvaOtros)
{
    bool totalManual = false;
    Totalizar(Lineas, CondIVACliente, Letra, ExIvaServicios, ExIvaArticulos, ExIvaOtros, false,
              QStringLiteral("NOENVIADO"), QString(), true, IDPercIB, IdPercIVA, totalManual, QString(),
              QString(), false);
    return mTotal;
}

Moneda clsTotales::ObtieneImporteNeto(const LineasTotales &Lineas, const QString &CondIVACliente,
                                      const QString &Letra, const QString &IDPercIB, const QString &IdPercIVA,
                                      bool ExIvaServicios, bool ExIvaArticulos, bool ExIvaOtros)
{
    bool totalManual = false;
    Totalizar(Lineas, CondIVACliente, Letra, ExIvaServicios, ExIvaArticulos, ExIvaOtros, false,
              QStringLiteral("NOENVIADO"), QString(), true, IDPercIB, IdPercIVA, totalManual, QString(),
              QString(), false);
    return mNetoGravado + mNetoNoGravado;
}

// The totals dialog's field validation, its perception recalculation and the keys and focus of its
// totals fields.

#include "sales/totales/campo_valida_totales.h"

#include "sales/comun/ayudas_ventas.h"
#include "sales/totales/celdas_pago.h"

#include "db/db_dll.h"
#include "document/totales/modglobal_percepcion.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/totales/modelo_totales.h"
#include "startup/arranque.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"

#include <memory>
#include <QRegularExpression>
#include <utility>
#include <vector>

namespace Ventas {

namespace {

const QString kTituloAviso = QStringLiteral("Aviso al operador!!");
const QString kMsgAlicuota = QStringLiteral("La Alicuota de Iva debe ser mayor a cero y menor o igual a 100");
const QString kMsgNumerico = QStringLiteral("El Campo debe ser numerico");
const QString kMsgNumericoIva = QStringLiteral("El campo debe ser numerico!!!");
const QString kMsgPorcentaje = QStringLiteral("El Porcentaje debe ser >= 0 y <= 100");

using AyudasVentas::igual;
using AyudasVentas::importe;

QString formatoMoneda(Moneda m)
{
    return ModGlobal::FmtMoneda(Valor(m), -1);
}

using AyudasVentas::absoluto;
using AyudasVentas::numerico;

// A field of txtfields.
class ControlCampo : public ControlTotales {
public:
    ControlCampo(ModeloTotales &f, int i) : m_f(f), m_i(std::size_t(i)) {}
    QString Text() const override { return m_f.TxtFields.at(m_i).Text; }
    void setText(const QString &t) override { m_f.TxtFields.at(m_i).Text = t; }
    QString DataField() const override { return m_f.TxtFields.at(m_i).DataField; }
    bool Locked() const override { return m_i < m_f.CamposProp.size() && m_f.CamposProp[m_i].Locked; }
    bool Enabled() const override { return m_f.TxtFields.at(m_i).Enabled; }
    QString Name() const override { return QStringLiteral("txtfields"); }

private:
    ModeloTotales &m_f;
    std::size_t m_i;
};

// txtEdit2, TxtAux1 or TxtAux2.
class ControlCaja : public ControlTotales {
public:
    explicit ControlCaja(CajaTexto &c) : m_c(c) {}
    QString Text() const override { return m_c.Text; }
    void setText(const QString &t) override { m_c.Text = t; }
    QString DataField() const override { return m_c.DataField; }
    bool Locked() const override { return m_c.Locked; }
    bool Enabled() const override { return true; }
    QString Name() const override { return m_c.Name; }

private:
    CajaTexto &m_c;
};

struct EntradaRegla {
    QString DataField;
    ReglaTotales regla;
};

void registrarReglasDeTotales(std::vector<EntradaRegla> &t);

std::vector<EntradaRegla> &tablaReglas()
{
    static std::vector<EntradaRegla> tabla = [] {
        std::vector<EntradaRegla> t;
        registrarReglasDeTotales(t);
        return t;
    }();
    return tabla;
}

void agregar(std::vector<EntradaRegla> &t, const QString &DataField, ReglaTotales regla)
{
    for (EntradaRegla &e : t)
        if (e.DataField.compare(DataField, Qt::CaseInsensitive) == 0) {
            e.regla = std::move(regla);
            return;
        }
    t.push_back({DataField, std::move(regla)});
}

Moneda importeDeCampo(const ModeloTotales &f, const char *DataField)
{
    return importe(f.textoDeCampo(QLatin1String(DataField)));
}

// ---- The rules ----------------------------------------------------------------------------------

// A VAT rate: a number from 0 to 100 (an empty text counts as 0).
bool tasaValida(LlamadaTotales &c)
{
    const double v = Valor::Val(c.texto);
    if ((!c.texto.isEmpty() && !numerico(c.texto)) || v < 0 || v > 100) {
        c.rechazar(kMsgAlicuota);
        return false;
    }
    return true;
}

void reglaTasa(LlamadaTotales &c, QString ModeloTotales::*retenido, bool ModeloTotales::*cambio, int cual)
{
    ModeloTotales &f = c.f;
    if (!tasaValida(c))
        return;
    const Moneda m = importe(c.texto);
    const QString fmt = formatoMoneda(m);
    const bool cambiada = m != importe(f.*retenido);
    if (cual == 0)
        f.pAlicIVA = fmt;
    else if (cual == 1)
        f.pAlicIVARec = fmt;
    if (!cambiada) {
        if (cual == 3)
            f.pAlicIVA3 = fmt;
        return;
    }
    f.*cambio = true;
    f.*retenido = c.texto;
    if (cual == 2)
        f.pAlicIVA2 = fmt;
    if (cual == 3)
        f.pAlicIVA3 = fmt;
    if (!f.mAceptando) {
        if (cual == 0)
            f.CalcularTotales(true, importeDeCampo(f, "PorcentDescuento") > Moneda(0));
        else
            f.CalcularTotales(false, false);
    }
    if (cual == 3)
        f.pAlicIVA3 = fmt;
}

void reglaImporte(LlamadaTotales &c, const QString &mensaje, QString ModeloTotales::*retenido,
                  Moneda ModeloTotales::*miembro, Moneda ModeloTotales::*retencion)
{
    ModeloTotales &f = c.f;
    if (!numerico(c.texto))
        return c.rechazar(mensaje);
    const Moneda m = importe(c.texto);
    f.*miembro = m;
    if (retencion)
        f.*retencion = m;
    if (f.pEsProveedores && !f.mAceptando && m != importe(f.*retenido))
        f.CalcularTotales(false, false);
}

void levantarCambios(ModeloTotales &f)
{
    f.mRecalculaIVA = true;
    f.mRecalculaIVARec = true;
    f.mRecalculaIVA2 = true;
}

void reglaTotal(LlamadaTotales &c)
{
    if (!numerico(c.texto))
        return c.rechazar(QString::fromUtf8("Debe Ingresar un valor numérico."));
    const Moneda m = importe(c.texto);
    if (!c.Texto.Locked() && m < Moneda(0))
        return c.rechazar(QStringLiteral("Debe ingresar un positivo."));
    c.Texto.setText(formatoMoneda(m));
}

void reglaDescuento(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    if (!numerico(c.texto))
        return c.rechazar(kMsgNumerico);
    const double v = Valor::Val(c.texto);
    if (v < 0 || v > 100)
        return c.rechazar(kMsgPorcentaje);
    const Moneda m = importe(c.texto);
    const bool cambiado = m != importe(f.mAntPorcentDescuento);
    // The limit is checked before anything is stored: a refused percentage leaves the discount,
    // its kept text and the change flags as they were.
    if (!f.pEsProveedores && m > Moneda(0) && m != Moneda(100) && m > ModGlobal::gMaxDto)
        return c.rechazar(QStringLiteral("* No se puede ingresar un descuento mayor al ") +
                          Valor(ModGlobal::gMaxDto).texto() + QStringLiteral(" %"));
    f.pDescuento = ToziJix2::TextoANumero(c.texto);
    if (cambiado) {
        levantarCambios(f);
        f.mAntPorcentDescuento = c.texto;
    }
    if (f.mAceptando)
        return;
    if (m <= Moneda(0) || f.mRecalculaIVA) {
        f.CalcularTotales(true, true);
        if (!f.pEsProveedores && (f.pPercepcionIVA > Moneda(0) || f.pPercepcionIBrutos > Moneda(0)))
            f.RecalculaPercepcion(cambiado);
    }
}

void reglaDescuentoParcial(LlamadaTotales &c, int grupo)
{
    ModeloTotales &f = c.f;
    if (!numerico(c.texto))
        return c.rechazar(kMsgNumerico);
    const double v = Valor::Val(c.texto);
    if (v < 0 || v > 100)
        return c.rechazar(kMsgPorcentaje);
    static const char *const nombres[] = {"Servicios", "Articulos", "Otros Conceptos"};
    const Moneda bases[] = {f.mServiciosSinIVAInicial, f.mRepuestosSinIVAInicial, f.mOtrosSinIVAInicial};
    if (v > 0 && bases[grupo] == Moneda(0)) {
        c.Texto.setText(formatoMoneda(Moneda(0)));
        return c.rechazar(QStringLiteral("No puede descontar ") + QLatin1String(nombres[grupo]) +
                          QStringLiteral(" porque el Importe es 0.00"));
    }
    double *descuentos[] = {&f.pDescuento1, &f.pDescuento2, &f.pDescuento3};
    QString *retenidos[] = {&f.mAntPorcentDescuento1, &f.mAntPorcentDescuento2, &f.mAntPorcentDescuento3};
    *descuentos[grupo] = ToziJix2::TextoANumero(c.texto);
    if (importe(c.texto) != importe(*retenidos[grupo])) {
        levantarCambios(f);
        *retenidos[grupo] = c.texto;
    }
    if (!f.mAceptando)
        f.CalcularTotales(false, false);
}

void reglaImporteDescuento(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    if (c.texto.isEmpty())
        return;
    if (!numerico(c.texto))
        return c.rechazar(kMsgNumerico);
    if (f.mAceptando || formatoMoneda(importe(c.texto)) == formatoMoneda(f.pImporteDescuento))
        return;
    const Moneda total = importeDeCampo(f, "TOTAL");
    if (total == Moneda(0))
        return c.rechazar(QStringLiteral("No puede descontar porque el Importe es 0.00"));
    const Moneda porcentaje = Moneda::desdeDouble(100.0 * importe(c.texto).aDouble() / total.aDouble());
    const int i = f.IndiceCampo(QStringLiteral("PorcentDescuento"));
    if (i < 0)
        return;
    f.TxtFields[std::size_t(i)].Text = Valor(porcentaje).texto();
    // The nested call decides the outcome of this one.
    f.CampoValida(RefControl{RefControl::Campo, i});
}

void reglaNetoGravado(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    if (!numerico(c.texto))
        return c.rechazar(kMsgNumerico);
    if (!c.desajusteSubtotal || c.Texto.Locked())
        return;
    const Moneda m = importe(c.texto);
    if (m != importe(formatoMoneda(f.pNetoGravado))) {
        levantarCambios(f);
        f.pNetoGravado = m;
        f.mNetoGravadoInicial = m;
        f.mNetoGravado2Inicial = f.pNetoGravado2;
        f.mNetoGravado3Inicial = f.pNetoGravado3;
    }
    f.CalcularTotales(false, false);
}

void reglaNetoNoGravado(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    if (!numerico(c.texto))
        return c.rechazar(kMsgNumerico);
    if (!c.desajusteSubtotal || c.Texto.Locked())
        return;
    const Moneda m = importe(c.texto);
    if (m == f.pNetoNoGravado)
        return;
    levantarCambios(f);
    f.pNetoNoGravado = m;
    f.mNetoNoGravadoInicial = m;
    if (!f.mAceptando)
        f.CalcularTotales(false, false);
}

void reglaParcial(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    if (!f.campoHabilitado(QStringLiteral("Parcial")))
        return;
    if (!numerico(c.texto))
        return c.rechazar(kMsgNumerico);
    const Moneda m = importe(c.texto);
    if (m != f.pParcial)
        levantarCambios(f);
    f.pParcial = m;
    f.mParcialInicial = m;
    if (!f.mAceptando)
        f.CalcularTotales(false, false);
}

void reglaMultiple(LlamadaTotales &c, double ModeloTotales::*miembro)
{
    if (!numerico(c.texto))
        return c.rechazar(kMsgNumerico);
    c.f.*miembro = ToziJix2::TextoANumero(c.texto);
    if (!c.f.mAceptando)
        c.f.CalcularTotales(true, false);
}

void reglaSubtotal(LlamadaTotales &c, Moneda ModeloTotales::*miembro)
{
    if (c.f.pEsProveedores)
        c.f.*miembro = importe(c.texto);
}

void registrarReglasDeTotales(std::vector<EntradaRegla> &t)
{
    using M = ModeloTotales;
    auto q = [](const char *s) { return QString::fromLatin1(s); };
    agregar(t, q("AlicIva"), [](LlamadaTotales &c) { reglaTasa(c, &M::mAntAlicIva, &M::mRecalculaIVA, 0); });
    agregar(t, q("AlicIVARec"),
            [](LlamadaTotales &c) { reglaTasa(c, &M::mAntAlicIvaRec, &M::mRecalculaIVARec, 1); });
    agregar(t, q("AlicIVA2"),
            [](LlamadaTotales &c) { reglaTasa(c, &M::mAntAlicIVA2, &M::mRecalculaIVA2, 2); });
    agregar(t, q("AlicIVA3"),
            [](LlamadaTotales &c) { reglaTasa(c, &M::mAntAlicIVA3, &M::mRecalculaIVA3, 3); });
    agregar(t, q("ImporteIVA"), [](LlamadaTotales &c) {
        reglaImporte(c, kMsgNumericoIva, &M::mAntImporteIVA, &M::pImporteIVA, nullptr);
    });
    agregar(t, q("ImpIVARec"), [](LlamadaTotales &c) {
        reglaImporte(c, kMsgNumericoIva, &M::mAntImpIVARec, &M::pImporteIVARec, nullptr);
    });
    agregar(t, q("ImpIVA2"), [](LlamadaTotales &c) {
        reglaImporte(c, kMsgNumericoIva, &M::mAntImpIVA2, &M::pImporteIVA2, nullptr);
    });
    agregar(t, q("ImpIVA3"), [](LlamadaTotales &c) {
        reglaImporte(c, kMsgNumericoIva, &M::mAntImpIVA3, &M::pImporteIVA3, nullptr);
    });
    agregar(t, q("ImpuestoInt"), [](LlamadaTotales &c) {
        reglaImporte(c, kMsgNumericoIva, &M::mAntImpuestoInt, &M::pImpuestoInterno, nullptr);
    });
    agregar(t, q("PercepIVA"), [](LlamadaTotales &c) {
        reglaImporte(c, kMsgNumerico, &M::mAntPercepIVA, &M::pPercepcionIVA, &M::mTotalRetIVA);
    });
    agregar(t, q("PercepIb"), [](LlamadaTotales &c) {
        reglaImporte(c, kMsgNumerico, &M::mAntPercepIb, &M::pPercepcionIBrutos, &M::mTotalRetIB);
    });
    agregar(t, q("TOTAL"), reglaTotal);
    agregar(t, q("PorcentDescuento"), reglaDescuento);
    agregar(t, q("PorcentDescuento1"), [](LlamadaTotales &c) { reglaDescuentoParcial(c, 0); });
    agregar(t, q("PorcentDescuento2"), [](LlamadaTotales &c) { reglaDescuentoParcial(c, 1); });
    agregar(t, q("PorcentDescuento3"), [](LlamadaTotales &c) { reglaDescuentoParcial(c, 2); });
    agregar(t, q("ImpDescuento"), reglaImporteDescuento);
    agregar(t, q("NetoGravado"), reglaNetoGravado);
    agregar(t, q("NetoNoGravado"), reglaNetoNoGravado);
    agregar(t, q("Parcial"), reglaParcial);
    agregar(t, q("PorcMDescuento1"), [](LlamadaTotales &c) { reglaMultiple(c, &M::PorcMDescuento1); });
    agregar(t, q("PorcMDescuento2"), [](LlamadaTotales &c) { reglaMultiple(c, &M::PorcMDescuento2); });
    agregar(t, q("PorcMDescuento3"), [](LlamadaTotales &c) { reglaMultiple(c, &M::PorcMDescuento3); });
    agregar(t, q("PorcMDescuento4"), [](LlamadaTotales &c) { reglaMultiple(c, &M::PorcMDescuento4); });
    agregar(t, q("PorcMDescuento5"), [](LlamadaTotales &c) { reglaMultiple(c, &M::PorcMDescuento5); });
    agregar(t, q("SubServicios"), [](LlamadaTotales &c) { reglaSubtotal(c, &M::pServiciosSinIVA); });
    agregar(t, q("SubArticulos"), [](LlamadaTotales &c) { reglaSubtotal(c, &M::pRepuestosSinIVA); });
    agregar(t, q("SubOtrosConceptos"), [](LlamadaTotales &c) { reglaSubtotal(c, &M::pOtrosSinIVA); });
    registrarReglasCeldasPago(
        [&t](const QString &DataField, ReglaTotales r) { agregar(t, DataField, std::move(r)); });
}

} // namespace

void LlamadaTotales::rechazar(const QString &mensaje)
{
    f.mErrorValidacion = true;
    Dialogos::MsgBox(mensaje, vbCritical, kTituloAviso);
}

void registrarReglaTotales(const QString &DataField, ReglaTotales regla)
{
    agregar(tablaReglas(), DataField.trimmed(), std::move(regla));
}

ReglaTotales reglaTotales(const QString &DataField)
{
    for (const EntradaRegla &e : tablaReglas())
        if (e.DataField.compare(DataField, Qt::CaseInsensitive) == 0)
            return e.regla;
    return {};
}

// ---- ModeloTotales --------------------------------------------------------------------------------

void ModeloTotales::CampoValida(const RefControl &Texto)
{
    std::unique_ptr<ControlTotales> control;
    switch (Texto.tipo) {
    case RefControl::Campo:
        control = std::make_unique<ControlCampo>(*this, Texto.indice);
        break;
    case RefControl::TxtEdit2:
        control = std::make_unique<ControlCaja>(txtEdit2);
        break;
    case RefControl::TxtAux1:
        control = std::make_unique<ControlCaja>(TxtAux1);
        break;
    case RefControl::TxtAux2:
        control = std::make_unique<ControlCaja>(TxtAux2);
        break;
    }
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(QStringLiteral("CampoValida"), [&db](const ErrorVB &e, const auto &rutina) {
        return int(db.TratamientoErrores(e, std::nullopt, rutina));
    });
    LlamadaTotales c{*this, *control, {}, {}, false};
    t.paso([&] {
        c.desajusteSubtotal = importeDeCampo(*this, "NetoGravado") + importeDeCampo(*this, "NetoNoGravado") +
                                  importeDeCampo(*this, "ImpuestoInt") !=
                              importeDeCampo(*this, "SubTOTAL");
    });
    t.paso([&] {
        c.DataField = control->DataField().trimmed();
        c.texto = control->Text().trimmed();
    });
    t.paso([&] { mErrorValidacion = false; });
    t.paso([&] {
        if (const ReglaTotales regla = reglaTotales(c.DataField))
            regla(c);
    });
}

void ModeloTotales::RecalculaPercepcion(bool ForzarRecalcular)
{
    if (importeDeCampo(*this, "PorcentDescuento") == Moneda(0) && !ForzarRecalcular)
        return;
    if (pEsProveedores)
        return;
    if (pPercepcionIVA == Moneda(0) && pPercepcionIBrutos == Moneda(0))
        return;

    DB_Dll &db = gDB_Dll();
    const Moneda neto = importeDeCampo(*this, "NetoGravado");
    const Moneda base = neto + importeDeCampo(*this, "ImpuestoInt") + importeDeCampo(*this, "ITC");
    // The row of a perception code; the code reaches the query as a bound value.
    auto abrir = [&db](const QString &codigo, ADODB::Recordset &rs) {
        QString sql = QStringLiteral("SELECT * FROM V_Ta_Percepcion WHERE IdPercepcion = ?");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(ToziJix2::CodigoFormateado(codigo.trimmed(), 4))});
    };
    auto campo = [](ADODB::Recordset &rs, const char *nombre) {
        return rs.Fields(QLatin1String(nombre)).Value();
    };
    auto aMoneda = [](const Valor &v) { return v.esNull() ? Moneda(0) : v.CCur(); };

    ADODB::Recordset rs;
    if (!pIdPercepIVA.trimmed().isEmpty()) {
        abrir(pIdPercepIVA, rs);
        Moneda minimo(0), percepcion(0);
        if (!rs.Eof()) {
            const double tasa = aMoneda(campo(rs, "Percepcion")).aDouble();
            if (tasa > 0) {
                minimo = aMoneda(campo(rs, "MinimoNoImponible"));
                percepcion = Moneda::desdeDouble(tasa * base.aDouble() / 100.0);
            }
        }
        if (absoluto(neto) <= absoluto(minimo))
            percepcion = Moneda(0);
        pPercepcionIVA = percepcion;
        escribirCampo(QStringLiteral("PercepIVA"), Valor(pPercepcionIVA).texto());
    }
    db.CierraRecordset(rs);

    if (!pIdPercepIB.trimmed().isEmpty()) {
        ADODB::Recordset rsIb;
        abrir(pIdPercepIB, rsIb);
        Moneda minimo(0), percepcion(0);
        if (!rsIb.Eof()) {
            const Moneda tasa = ModGlobal::gAlicuotaPercepcionIB.isEmpty()
                                    ? aMoneda(campo(rsIb, "Percepcion"))
                                    : importe(ModGlobal::gAlicuotaPercepcionIB);
            if (tasa > Moneda(0)) {
                minimo = aMoneda(campo(rsIb, "MinimoNoImponible"));
                percepcion = Moneda::desdeDouble((base * tasa).aDouble() / 100.0);
            }
        }
        if (absoluto(neto) <= minimo)
            percepcion = Moneda(0);
        db.CierraRecordset(rsIb);
        pPercepcionIBrutos = importe(formatoMoneda(percepcion));
        escribirCampo(QStringLiteral("PercepIb"), Valor(pPercepcionIBrutos).texto());
    }

    pTotal = Moneda(0);
    for (const char *c : {"NetoGravado", "NetoNoGravado", "ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpIVA3",
                          "ImpuestoInt", "ITC", "PercepIVA", "PercepIb"})
        pTotal = pTotal + importeDeCampo(*this, c);
    escribirCampo(QStringLiteral("TOTAL"), formatoMoneda(pTotal));
    // The documents to pay are the total with its perceptions as they are now.
    setTxtTot_Debitos(formatoMoneda(pTotal));
}

void ModeloTotales::txtfields_GotFocus(int Index)
{
    mCampoActual = Index;
    PropiedadesCaja &p = CamposProp.at(std::size_t(Index));
    p.CausesValidation = true;
    p.BackColor = ModGlobal::gColorFondoFoco;
    p.ForeColor = ModGlobal::gColorLetraFoco;
    campoSeleccionado = Index;
    Resalta(Index, true);
}

void ModeloTotales::PasaFocoCampo(int Index, int KeyCode)
{
    if (KeyCode != TeclasVB::TeclaEnter)
        return;
    for (std::size_t i = std::size_t(Index) + 1; i < TxtFields.size(); ++i)
        if (TxtFields[i].Enabled && (i >= CamposProp.size() || CamposProp[i].Visible)) {
            SetFocus(QStringLiteral("txtfields(%1)").arg(i));
            return;
        }
    SetFocus(QStringLiteral("CmdAceptar"));
}

void ModeloTotales::TxtFields_KeyDown(int Index, int &KeyCode, int)
{
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return;
    CampoValida(RefControl{RefControl::Campo, Index});
    PropiedadesCaja &p = CamposProp.at(std::size_t(Index));
    p.CausesValidation = true;
    const QString campo = TxtFields.at(std::size_t(Index)).DataField;
    if (!mErrorValidacion) {
        if (igual(campo, "PercepIb") && !p.Locked)
            SetFocus(QStringLiteral("txtfields(%1)").arg(IndiceCampo(QStringLiteral("TOTAL"))));
        else if (igual(campo, "TOTAL"))
            SetFocus(QStringLiteral("CmdAceptar"));
        else
            PasaFocoCampo(Index, KeyCode);
    }
    if (igual(campo, "TOTAL") && !p.Locked) {
        Moneda neto = importeDeCampo(*this, "TOTAL");
        for (const char *c : {"PercepIb", "PercepIVA", "ImpuestoInt", "ImpIVA3", "ImpIVA2", "ImpIVARec",
                              "ImporteIVA", "NetoNoGravado"})
            neto = neto - importeDeCampo(*this, c);
        if (neto < Moneda(0))
            neto = Moneda(0);
        escribirCampo(QStringLiteral("NetoGravado"), formatoMoneda(neto));
    }
    // A discount or a perception typed changes what is to pay: the payments' proposals follow.
    PropuestaSigueAlSaldo();
}

} // namespace Ventas

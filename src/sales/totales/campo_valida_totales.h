#pragma once
// The field validation of the totals and payment dialog (ModeloTotales::CampoValida): the frame
// (subtotal mismatch, trimmed text and DataField, the refusal flag, the ordered rule table by
// DataField, the refusal box and the error trap "CampoValida") and the rules of the totals fields.
// Every control passes through the small interface ControlTotales: a field of txtfields, txtEdit2,
// TxtAux1 and TxtAux2. The payment cells register their rules in the same table by DataField; a
// DataField without a rule is accepted unchanged.
//
//   Ventas::registrarReglaTotales(QStringLiteral("MP_Importe"), [](Ventas::LlamadaTotales &c) {
//       if (!ToziJix2::EsNumerico(Valor(c.texto)))
//           return c.rechazar(QStringLiteral("El campo debe ser numerico!!!"));
//   });
//   f.CampoValida(Ventas::RefControl{Ventas::RefControl::Campo, f.IndiceCampo("TOTAL")});
//   f.mErrorValidacion;   // true: refused, the box was shown and the focus stays

#include <functional>
#include <QString>

namespace Ventas {

class ModeloTotales;

// What a rule sees of the control it validates.
class ControlTotales {
public:
    virtual ~ControlTotales() = default;
    virtual QString Text() const = 0;
    virtual void setText(const QString &texto) = 0;
    virtual QString DataField() const = 0;
    virtual bool Locked() const = 0;
    virtual bool Enabled() const = 0;
    virtual QString Name() const = 0;
};

// One validation call.
struct LlamadaTotales {
    ModeloTotales &f;
    ControlTotales &Texto;
    QString texto;                  // the control's text, trimmed
    QString DataField;              // trimmed
    bool desajusteSubtotal = false; // NetoGravado + NetoNoGravado + ImpuestoInt differ from SubTOTAL
    // Refuses the value: the refusal flag is raised and the critical box "Aviso al operador!!"
    // shows the message. The rule returns right after it.
    void rechazar(const QString &mensaje);
};

using ReglaTotales = std::function<void(LlamadaTotales &)>;

// Adds the rule of a DataField (case ignored) to the program's table; a later rule for a DataField
// that has one replaces it in its place.
void registrarReglaTotales(const QString &DataField, ReglaTotales regla);
// The rule of a DataField; empty when there is none.
ReglaTotales reglaTotales(const QString &DataField);

} // namespace Ventas

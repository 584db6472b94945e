#pragma once
// The field validation frame of the document forms, without widgets. A form validates one control
// at a time (a header box, a cell editor, a quick-entry box) through ControlValidado; its steps run
// under the routine's error trap, in this order:
//
//   the form's own steps before the dispatch (values of the call, checks that refuse early),
//   the dispatch: the first entry, in table order, naming the control's DataField (case ignored)
//     runs its branch; an entry without a branch, or a DataField no entry names, goes on,
//   the common end: the form's error flag set by the branch refuses the call,
//   the form's own steps after it,
//   the one exit: a failed step that left the routine refuses the value with no word (the trap
//     already answered); a refusal sets the form's error flag and tells the operator once.
//
// A step refuses by setting the form's flag and the call's message (rechazarCampo), or leaves the
// routine quietly (terminarCampo); either way no later step runs. Each form keeps its own branches
// and registers them in the dispatch table by their order.
//
//   Documento::DespachoCampos<MiLlamada> d;
//   d.agregar({QStringLiteral("FECHA")}, [](MiLlamada &c) { ... });
//   d.agregar({QStringLiteral("CUENTA"), QStringLiteral("SUCURSALCUENTA")});   // no branch yet
//   ModGlobal::TrampaErrores t(QStringLiteral("CAMPO_VALIDA"), manejador);
//   Documento::PasosCampo paso(t);
//   paso([&] { if (texto.isEmpty()) Documento::rechazarCampo(mError, mensaje, "Falta"); });
//   paso([&] { d.despachar(llamada, dataField, mValidacionFinal); });
//   paso.finComun(mError);
//   paso.salida(mError, [&] { Dialogos::MsgBox(mensaje, ...); });   // mError: refused

#include "platform/trampa.h"

#include <functional>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace Documento {

// ---- The control being validated ---------------------------------------------------------------

class ControlValidado {
public:
    virtual ~ControlValidado() = default;
    virtual QString Text() const = 0;
    virtual void setText(const QString &texto) = 0;
    virtual QString DataField() const = 0;
    virtual QString Tag() const = 0;
    virtual QString Name() const = 0;
    virtual void setToolTipText(const QString &texto) { (void)texto; }
};

// A control held by value: boxes a form keeps as plain text, and tests.
struct ControlSuelto : ControlValidado {
    QString texto, dataField, tag, nombre;
    QString ToolTipText;
    ControlSuelto(QString Nombre, QString DataField_, QString Texto = {}, QString Tag_ = {})
        : texto(std::move(Texto)), dataField(std::move(DataField_)), tag(std::move(Tag_)),
          nombre(std::move(Nombre))
    {
    }
    QString Text() const override { return texto; }
    void setText(const QString &t) override { texto = t; }
    QString DataField() const override { return dataField; }
    QString Tag() const override { return tag; }
    QString Name() const override { return nombre; }
    void setToolTipText(const QString &t) override { ToolTipText = t; }
};

// ---- Leaving a step ------------------------------------------------------------------------------

// Thrown by a step to leave it and every step after it; PasosCampo catches both.
struct RechazoCampo {};
struct FinCampo {};

// A refusal: the form's error flag set, the call's message kept for the exit.
[[noreturn]] void rechazarCampo(bool &error, QString &mensajeCampo, const QString &mensaje);
// The routine left with no refusal (the branch already did what the value asked).
[[noreturn]] void terminarCampo();

// The code-table check's answer: whether the code is missing, the refusal's text and the text for
// the control's tool tip (the row's description, or empty).
struct CodigoTabla {
    bool falta = false;
    QString mensaje;
    QString ayuda;
};
// The tool tip goes to the control; a missing code refuses the call. Returns only when the code stands.
void comprobarCodigo(ControlValidado &control, const CodigoTabla &r, bool &error, QString &mensajeCampo);

// ---- The ordered dispatch --------------------------------------------------------------------------

template <class Llamada> class DespachoCampos {
public:
    using Rama = std::function<void(Llamada &)>;
    struct Entrada {
        int orden = 0;
        QStringList dataFields;             // compared with case ignored
        bool soloFueraDeValidacion = false; // skipped during the whole-document pass before a save
        Rama rama;                          // empty: the DataField goes on to the common end
    };

    // The next entry, at the order after the last one (the first is 1).
    void agregar(QStringList dataFields, Rama rama = {}, bool soloFueraDeValidacion = false)
    {
        m_entradas.push_back(Entrada{int(m_entradas.size()) + 1, std::move(dataFields), soloFueraDeValidacion,
                                     std::move(rama)});
    }
    // A branch into the entry at its order; an empty one takes it out; an order outside the table is
    // passed over.
    void registrar(int orden, Rama rama)
    {
        if (orden >= 1 && orden <= int(m_entradas.size()))
            m_entradas[std::size_t(orden - 1)].rama = std::move(rama);
    }
    // The first entry that takes the DataField; null when none does.
    const Entrada *entrada(const QString &dataField, bool validacionFinal) const
    {
        for (const Entrada &e : m_entradas) {
            if (e.soloFueraDeValidacion && validacionFinal)
                continue;
            for (const QString &d : e.dataFields)
                if (dataField.compare(d, Qt::CaseInsensitive) == 0)
                    return &e;
        }
        return nullptr;
    }
    // Runs the branch of the entry that takes the DataField; true when an entry took it.
    bool despachar(Llamada &c, const QString &dataField, bool validacionFinal) const
    {
        const Entrada *e = entrada(dataField, validacionFinal);
        if (e == nullptr)
            return false;
        if (e->rama)
            e->rama(c);
        return true;
    }
    const std::vector<Entrada> &entradas() const { return m_entradas; }

private:
    std::vector<Entrada> m_entradas;
};

// ---- The steps and the exit ----------------------------------------------------------------------

class PasosCampo {
public:
    explicit PasosCampo(ModGlobal::TrampaErrores &t) : m_t(t) {}

    // Runs a step under the trap unless the routine already ended.
    void operator()(const std::function<void()> &accion);
    // The common end: the form's error flag, set by the branch, refuses the call.
    void finComun(const bool &error);

    enum class Salida { Aceptada, Rechazada, Abandonada };
    // The one exit. Abandoned (a failed step left the routine): the flag set, nothing said.
    // Refused: the flag set and `avisar` called once. Otherwise accepted, the flag as the steps left it.
    Salida salida(bool &error, const std::function<void()> &avisar);

    bool terminada() const { return m_fin; }
    bool rechazada() const { return m_rechazo; }

private:
    ModGlobal::TrampaErrores &m_t;
    bool m_fin = false;
    bool m_rechazo = false;
};

} // namespace Documento

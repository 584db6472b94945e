#pragma once
// The two lookup windows as the lookup class drives them: the list lookup form Lib_FrmCons3 and the
// tree lookup form Lib_FrmCons3Tree. The class fills their public members, shows them modally and
// reads the operator's choice back; the windows themselves live in lookup_ui, which installs their
// factories here, so the class and its query builders need no widgets (tests install scripted
// stand-ins that pick a row the way an operator would).

#include "platform/errorvb.h"
#include "platform/valor.h"

#include <functional>
#include <memory>
#include <QList>

// A collection of the lookups: an ordered list of values, or nothing (a null pointer). Collections
// are shared the way the callers share them: a caller that keeps a pointer sees what the lookup
// adds or removes.
using Coleccion = QList<Valor>;
using RefColeccion = std::shared_ptr<Coleccion>;

inline RefColeccion nuevaColeccion()
{
    return std::make_shared<Coleccion>();
}

// The list lookup form. OK and Cancel only hide it: it keeps its results in ValorDevuelto, Valores
// and Cantidades until the lookup class unloads it.
class FormularioConsultaLista {
public:
    virtual ~FormularioConsultaLista() = default;

    Valor StkNivel1; // colours of article rows at the four stock levels
    Valor StkNivel2;
    Valor StkNivel3;
    Valor StkNivel4;
    QString MuestraStock;            // "SI" turns the stock colours on
    bool CfgUsaConsultaLIKE = false; // F5 narrows with a contains-pattern (else starts-with)
    bool OrdenarPorLwv = true;       // the list sorts its rows itself
    QString FiltroInicial;           // text put into the first search field after loading
    QString CampoBusqueda;
    QString sql; // the query the form runs through the main database object
    // Values bound, in order, to the "?" markers of sql; a narrowing adds only literals after them.
    QList<Valor> Parametros;
    QString gConnString;
    QString CampoDevuelto;      // caption of the column whose value is returned
    bool CheckBoxes = false;    // rows carry check boxes; OK returns every checked row
    bool UsaCantidades = false; // the quantity keys work
    QString ValoresDefault;     // values checked when the form loads (check mode)
    RefColeccion CmpsDevueltos; // captions of further columns returned (single choice)
    RefColeccion Valores;       // the returned values; nothing after Cancel
    RefColeccion Cantidades;    // created empty at every load; with UsaCantidades, OK in check mode
                                // adds each checked row's quantity, in the order of Valores
    Valor ValorDevuelto;        // the single choice; "" after Cancel

    // Unchecks every row of the list. Touching the list loads the form first, which runs the query.
    virtual void DesmarcarTodos() = 0;
    // Loads the form when it is not loaded and runs it modally until OK or Cancel hides it.
    virtual void MostrarModal() = 0;
    // Unloads the form (the column widths are saved, the list emptied). Destroying it follows.
    virtual void Descargar() {}

    // The list pickers, which show options without a query. PrepararOpciones loads the form for a
    // plain list of texts under the title (check boxes as casillas); AgregarOpcion appends a row.
    // AnchoPantalla is the width of the screen the form shows on and setWidth the form's width, in
    // twips. A form without such a list (a stand-in) ignores them.
    virtual void PrepararOpciones(const QString & /*Titulo*/, bool /*casillas*/) {}
    virtual void AgregarOpcion(const QString & /*texto*/, bool /*marcada*/) {}
    virtual double AnchoPantalla() const { return 0; }
    virtual void setWidth(double /*twips*/) {}
};

// The tree lookup form.
class FormularioConsultaArbol {
public:
    virtual ~FormularioConsultaArbol() = default;

    QString sql;
    QString CampoDevuelto;
    bool CheckBoxes = false;
    QString ValoresDefault; // codes, separated by ",", ticked when the tree loads (check mode)
    Valor ValorDevuelto;
    RefColeccion Valores;

    virtual void MostrarModal() = 0;
    virtual void Descargar() {}
};

namespace VentanasConsulta {

// Each factory creates a fresh form for one lookup (not loaded yet). Installing one returns the one
// installed before, so a test can put it back. With none installed the lookup cannot ask the
// operator: it ends as if the operator had cancelled, and says so on the standard error; in the
// program, which requires its hooks, creating the form is an error naming the hook
// ("VentanasConsulta::fabricaLista", "VentanasConsulta::fabricaArbol").
using FabricaLista = std::function<std::unique_ptr<FormularioConsultaLista>()>;
using FabricaArbol = std::function<std::unique_ptr<FormularioConsultaArbol>()>;
FabricaLista fijarFabricaLista(FabricaLista fabrica);
FabricaArbol fijarFabricaArbol(FabricaArbol fabrica);
std::unique_ptr<FormularioConsultaLista> crearLista();
std::unique_ptr<FormularioConsultaArbol> crearArbol();

// The form a step of a lookup works on. A form that could not be created fails each step that
// touches it (error 91), as an unset object variable does.
template <typename Forma> Forma &creada(const std::unique_ptr<Forma> &forma)
{
    if (!forma)
        throw ErrorVB(91, QStringLiteral("Object variable or With block variable not set"));
    return *forma;
}

} // namespace VentanasConsulta

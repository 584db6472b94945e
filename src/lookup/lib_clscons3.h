#pragma once
// Lib_ClsCons3: the one generic lookup of the program. An entry form sets a few public members of
// the one instance (gLib_ClsCons3()), calls ConsultaSearch and reads the operator's choice back:
//
//   Lib_ClsCons3 &c = gLib_ClsCons3();
//   c.CampoDevuelto = "IDARTICULO";
//   c.CmpsDevueltos->append("DESCRIPCION");          // optional further columns
//   QString busqueda, where;
//   c.ConsultaSearch("V_MA_ARTICULOS", c.CmpsDevueltos, QString(), busqueda, where);
//   if (!c.ValorDevuelto.textoNoNulo().isEmpty() && c.Valores && !c.Valores->isEmpty()) ...
//
// ConsultaSearch turns a SELECT or a bare table name into the final query (the table's mask in the
// query mask file, or its own columns), hands it to the list lookup form (or the tree form), shows
// that form modally and copies the choice back. The forms come through the factories of
// formularios_consulta.h.

#include "lookup/formularios_consulta.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>

class Lib_ClsCons3 {
public:
    Lib_ClsCons3();
    ~Lib_ClsCons3() = default;
    Lib_ClsCons3(const Lib_ClsCons3 &) = delete;
    Lib_ClsCons3 &operator=(const Lib_ClsCons3 &) = delete;

    // ---- Public members ------------------------------------------------------------------------
    Valor StkNivel1; // stock level colours handed to the list form (settings
    Valor StkNivel2; // Stk_Nivel1 to Stk_Nivel4 at creation; an empty setting
    Valor StkNivel3; // gives the number 0)
    Valor StkNivel4;
    QString MuestraStock;                // setting MostrarStockenConsultas, as read
    RefColeccion CmpsDevueltos;          // names of further columns the caller wants in Valores
    RefColeccion Valores;                // after a lookup: further columns of the chosen row, or the
                                         // checked rows; nothing after a cancel
    RefColeccion Cantidades;             // after a list lookup: the list form's Cantidades
    bool Checks = false;                 // the next lookup offers check boxes; reset after each lookup
    Valor ValorDevuelto;                 // after a lookup: the chosen row's CampoDevuelto; "" on cancel
    QString gConnString;                 // connection string handed to the list form
    QString gRutaMascaraConsultas;       // path of the query mask file (consultas.qzv)
    bool gUsarMascarasConsultas = false; // a bare table name is looked up in the mask file
    bool UsaCantidades = false;          // the list form lets the operator enter quantities; kept
    QString CampoDevuelto;               // the column returned in ValorDevuelto; cleared after each lookup
    // Values bound, in order, to the "?" markers of the next lookup's SELECT (list form only), so
    // that a value never becomes part of the statement's text; cleared after each lookup.
    QList<Valor> Parametros;

    // ---- Operations ----------------------------------------------------------------------------
    // One lookup. sql: a complete SELECT or a table or view name. CmpsDevueltos (usually the member
    // itself, or nothing): names of further columns; emptied afterwards, and a caller's own
    // variable becomes nothing (the member stays an empty collection). Clave: initial search text
    // of the list. CampoBusqueda and Where: may be filled or rewritten by the query assembly.
    // SentenciaOpcional: the SELECT for a bare table name without mask. TreeView: the tree form.
    // ValoresDefault: values pre-checked in check mode. Nothing is raised to the caller.
    void ConsultaSearch(const QString &sql, RefColeccion &CmpsDevueltos, const QString &Clave,
                        QString &CampoBusqueda, QString &Where, const QString &SentenciaOpcional = QString(),
                        bool TreeView = false, const QString &ValoresDefault = QString());
    // Does nothing.
    void GrabaConsultaDefault() {}

    // ---- List pickers: a plain list of texts in the list lookup window, no query. They show the
    // window, so they are defined beside it (lookup_ui); nothing is raised to the caller. ---------
    // A single choice among the options, listed in order; the chosen text, or "" when none was.
    QString MenuOpciones(const QString &Titulo, const QStringList &Opc);
    // A check list: each option's first character is its initial mark ("1" checked) and the rest is
    // shown. Returns ""; the texts of the rows checked at OK come back in Valores, in list order
    // (nothing after a cancel). CmpsDevueltos is not used.
    QString CheckOpciones(const QString &Titulo, const RefColeccion &CmpsDevueltos, const QStringList &Opc);
    // A single choice among the lines of a text file; "" when none was chosen. A missing file is
    // told to the operator and gives "" without a window. Separador is not used.
    QString ConsultaDesdeArchivo(const QString &Titulo, QString &QueArchivo,
                                 const QString &Separador = QString());

    // The query assembly step of ConsultaSearch: sql becomes the final query (Where and
    // CampoBusqueda rewritten as it goes). False when it stopped with "Debe configurar la consulta
    // para esta tabla" (a mask without a search column): no window may open then.
    bool ArmaSentenciaConsulta(QString &sql, QString &Where, QString &CampoBusqueda,
                               const QString &SentenciaOpcional);

    // The row limit of the assembled queries: the setting TopConsArt read as a leading number,
    // rounded half to even; 1000 when that is 0.
    static int LimiteFilas();

private:
    bool mUsaConsultaLike = false; // setting UsaConsultaLike is "SI" (handed to the list form)
};

// The one instance, created on first use and kept for the whole run.
Lib_ClsCons3 &gLib_ClsCons3();

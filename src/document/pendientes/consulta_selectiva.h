#pragma once
// ConsultaSelectiva: several pending quotes ("PR"), work orders ("OT") or delivery notes ("RM") of
// the customer gathered into one new document (ConsultaSelectivaCptes), without its window. The
// customer's pending documents of the type are listed with check boxes; each ticked one is copied
// into freshly laid-out grids after the ones before it (its equal article lines merged), the picked
// identifiers go into applied-documents lines of the other-concepts grid, marked with the type and
// "S" as lblTC is ("RMS"), for the save to link them; the first one's key fills the applied-document
// fields and its stored header comes into the form; the save command ends enabled.
//
//   CopiaComprobante copia(toolbarHost, cmn);
//   ConsultaSelectiva(forma, copia).ConsultaSelectivaCptes(filtro, QStringLiteral("RM"));
//
// Filtro is the toolbar's condition with its values; the type and the key of the header enter
// their queries as values too. There is no error trap here: an error ends the
// pick in the caller's trap, with what was copied until then left in the grids.

#include "db/condicion.h"

#include <QString>
#include <QStringList>

class AnfitrionCargaPendiente;
class CopiaComprobante;
class GrillaFlex;

class ConsultaSelectiva {
public:
    ConsultaSelectiva(AnfitrionCargaPendiente &forma, CopiaComprobante &copia);

    // FrmMvVadoza.ConsultaSelectivaCptes.
    void ConsultaSelectivaCptes(const Condicion &Filtro, const QString &TC);

    // The query of the list: the pending documents of the type under the filter, by date and number,
    // with its values (the type's, then the filter's).
    static ADODB::Sentencia SentenciaLista(const Condicion &Filtro, const QString &TC);
    // The picked identifiers written as applied-documents lines into the other-concepts grid: joined
    // by "," up to 550 characters or more a line, each line in the grid's last row (a row added first
    // when that row holds a concept), amounts "0" and the marker in column 4.
    static void EscribeLineasAplicadas(GrillaFlex &MSFlexGrid3, const QStringList &Ids, const QString &Marca);

private:
    AnfitrionCargaPendiente &m_forma;
    CopiaComprobante &m_copia;
};

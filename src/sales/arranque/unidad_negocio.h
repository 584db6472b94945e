#pragma once
// FrmUnegocio without its window: the business unit, cash desk and point-of-sale lists of the change
// of business unit, and what accepting does. A central administrator (ModGlobal::EsAdminCentral)
// chooses among every unit and its desks; any other user gets his own unit and keeps his own desk.
// Accepting changes gCaja and gUnidadNegocio in memory only.
//
//   Ventas::DialogoUnegocio d;
//   d.TCpte = QStringLiteral("FC");
//   d.eFAC = false;
//   d.Cargar(gDB_Dll());                 // the three lists, the first entry of each chosen
//   d.FijarPDV(QStringLiteral("0002"));  // the document's point of sale, when offered
//   d.cmdSiguiente_Click();              // gCaja and gUnidadNegocio from the chosen entries
//
// Every operator value reaches SQL bound. A list query that fails leaves that list without its
// entries (the data layer tells the failure).

#include <QString>
#include <QStringList>

class DB_Dll;

namespace Ventas {

// A drop-down list that accepts no typing: its entries and the chosen one (-1: none).
struct ListaDesplegable {
    QStringList entradas;
    int ListIndex = -1;
    // The chosen entry's text ("" when none is chosen).
    QString Text() const;
    // The first four characters of the chosen entry: its code.
    QString Codigo() const { return Text().left(4); }
    void Clear();
};

class DialogoUnegocio {
public:
    QString TCpte;     // the document's base type: its books give the points of sale
    bool eFAC = false; // an electronic type: only electronic points of sale are offered
    QString Usuario;   // the logged-in user (Cargar takes gUsuarioLogeado when empty)

    ListaDesplegable cboUnegocio; // "codigo descripcion" of the units
    ListaDesplegable cboCaja;     // "codigo descripcion" of the desks
    ListaDesplegable CboPDV;      // points of sale as four digits

    // Loading: the unit list (every unit for a central administrator, his own first), its first
    // entry chosen with its desks and points of sale; a user who is not one keeps his own desk alone.
    void Cargar(DB_Dll &db);
    // The operator picks a unit (cboUnegocio.ListIndex set): all its desks, then its points of sale.
    void cboUnegocio_Click(DB_Dll &db);
    // Chooses the entry with that text, trimmed, when the list holds it; otherwise nothing changes.
    void FijarPDV(const QString &texto);
    // "&Siguiente >>>": gCaja and gUnidadNegocio become the chosen entries' codes; a list without a
    // chosen entry leaves its global as it was.
    void cmdSiguiente_Click() const;

private:
    void cargarUnidades(DB_Dll &db, bool todas);
    void cargarCajas(DB_Dll &db, bool todas);
    void cargarPuntosDeVenta(DB_Dll &db);
    bool puntoElectronico(DB_Dll &db, const QString &pdv) const;

    QString m_unidadPropia;      // the user's unit code in four characters
    QString m_cajaPropia;        // the user's desk code in four characters
    QString m_entradaCajaPropia; // its entry text
};

} // namespace Ventas

/*
 * Turns a brand, a supplier code and a quantity into one line of the articles grid. Typing a brand
 * fills a list to choose from; confirming the quantity runs CmdAceptarMarca_Click, which finds the
 * article through ValidaMarca_CodArtProv, places it through AgregaCodigoMarca and then has the
 * host validate the quantity on that row. The steps share state: each lookup reopens mRsAux,
 * TxtAux1 carries the found article code, and mHayError, cleared before each host validation,
 * reports a refusal. A refused quantity leaves its row and article remembered for the retry.
 */
#include "sales/arranque/marca_rapida.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/arranque.h"

namespace Ventas {

namespace {

using TeclasVB::TeclaEnter;
constexpr int TeclaAbajo = 40;
using AyudasVentas::Blanco;
using AyudasVentas::Negro;
constexpr int LargoCodigoProveedor = 25;
constexpr int LargoDescripcionItem = 200;

using AyudasVentas::textoValorColumna;

// The lookup found a row (a lookup that failed was reported by the data layer and left it closed).
bool hayFila(const ADODB::Recordset &rs)
{
    // The state is tested first, so Eof is asked only of an open recordset.
    return rs.State() == ADODB::adStateOpen && !rs.Eof();
}

} // namespace

EntradaMarca::EntradaMarca(AnfitrionMarca &anfitrion, AreaLineas &area, ClsCmnCptes &cmn)
    : m_anfitrion(anfitrion), m_area(area), m_cmn(cmn)
{
    TxtMarca_Nombre.setProperty("DataField", QStringLiteral("DESCRIPCION"));
    TxtMarca_Nombre.setProperty("Tag", QStringLiteral("Marca"));
    TxtMarca_CodArtProv.setProperty("DataField", QStringLiteral("CodArtProveedor"));
    TxtMarca_CodArtProv.setProperty("Tag", QStringLiteral("ArticuloMarca"));
    TxtMarca_Cantidad.setProperty("DataField", QStringLiteral("Cantidad"));
    TxtAux1.setProperty("DataField", QStringLiteral("codigo"));
    for (EditorCelda *c : {&TxtMarca_Nombre, &TxtMarca_CodArtProv, &TxtMarca_Cantidad, &TxtAux1, &TxtAux2})
        c->setVisible(true);
}

void EntradaMarca::ocultaLista()
{
    m_anfitrion.LimpiaListaMarcas();
    ListBuscaTextual.Visible = false;
}

void EntradaMarca::colorFoco(EditorCelda &caja)
{
    caja.BackColor = ModGlobal::gColorFondoFoco;
    caja.ForeColor = ModGlobal::gColorLetraFoco;
}

void EntradaMarca::colorNormal(EditorCelda &caja)
{
    caja.BackColor = Blanco;
    caja.ForeColor = Negro;
}

void EntradaMarca::limpiaArticulo()
{
    // An empty TxtAux1 is how AgregaCodigoMarca and CmdAceptarMarca_Click learn that there is no
    // article. The typed brand and code stay for the operator to correct.
    LblDescArticulo.clear();
    TxtAux1.setText(QString());
    CmdAceptarMarca_ToolTipText.clear();
}

// ---- Handlers -------------------------------------------------------------------------------------

void EntradaMarca::TxtMarca_Nombre_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("TxtMarca_Nombre_KeyDown"));
    if (KeyCode == TeclaAbajo && ListBuscaTextual.Visible) {
        t.paso([&] { m_anfitrion.SeleccionaPrimeraMarca(); });
        t.paso([&] { m_anfitrion.DarFoco(ControlMarca::Lista); });
        return;
    }
    if (ToziJix2::TeclaSalidaCampo(KeyCode)) {
        t.paso([&] { ocultaLista(); });
        t.paso([&] { m_anfitrion.DarFoco(ControlMarca::CodArtProv); });
        return;
    }
    const QString texto = TxtMarca_Nombre.text();
    // The text is the one before the current key: typing "ACM" searches at the "M", with "AC" in
    // the box and "%AC%" as pattern.
    if (texto.size() >= 2) {
        // The tool tip doubles as the mark of what the list holds; ListBuscaTextual_KeyDown takes
        // the chosen item only when it reads "MARCA".
        ListBuscaTextual.ToolTipText = QStringLiteral("MARCA");
        ListBuscaTextual.Left = TxtMarca_Nombre.Left();
        ListBuscaTextual.Visible = true;
        // The list starts empty: the filler leaves a list as it was when no brand matches.
        t.paso([&] { m_anfitrion.LimpiaListaMarcas(); });
        // The brands that hold the typed text as typed: its "%", "_", "[" and backslashes are
        // characters on both engines.
        t.paso([&] {
            QString sql =
                QStringLiteral("SELECT IdTipo, Descripcion FROM V_TA_TipoArticulo WHERE Descripcion LIKE ?") +
                DB_Dll::EscapeLike + QStringLiteral(" ORDER BY Descripcion");
            gDB_Dll().AbrirRecordsetConParametros(
                sql, mRsAux, {Valor(u'%' + DB_Dll::TextoParaLike(texto.trimmed()) + u'%')});
        });
        t.paso([&] { m_anfitrion.LlenaListaMarcas(mRsAux); });
    } else {
        t.paso([&] { ocultaLista(); });
    }
}

void EntradaMarca::TxtMarca_CodArtProv_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    // No error trap here, unlike in the brand box: what the host throws reaches the caller.
    if (KeyCode == TeclaAbajo && ListBuscaTextual.Visible) {
        m_anfitrion.SeleccionaPrimeraMarca();
        m_anfitrion.DarFoco(ControlMarca::Lista);
        return;
    }
    if (ToziJix2::TeclaSalidaCampo(KeyCode))
        m_anfitrion.DarFoco(ControlMarca::Cantidad);
}

void EntradaMarca::ListBuscaTextual_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    if (KeyCode != TeclaEnter)
        return;
    if (ListBuscaTextual.ToolTipText == QLatin1String("MARCA")) {
        // The whole description replaces the typed fragment, because the article query compares
        // the brand for equality and a fragment would find nothing.
        TxtMarca_Nombre.setText(m_anfitrion.ItemElegidoMarcas().left(LargoDescripcionItem).trimmed());
        TxtMarca_Nombre.BackColor = Blanco;
        m_anfitrion.DarFoco(ControlMarca::CodArtProv);
    }
    ListBuscaTextual.Visible = false;
}

void EntradaMarca::TxtMarca_Nombre_GotFocus()
{
    colorFoco(TxtMarca_Nombre);
    m_area.mCampoActivo = &TxtMarca_Nombre;
    m_anfitrion.ConsultaHabilitada(true);
}

void EntradaMarca::TxtMarca_CodArtProv_GotFocus()
{
    colorFoco(TxtMarca_CodArtProv);
    m_area.mCampoActivo = &TxtMarca_CodArtProv;
    m_anfitrion.ConsultaHabilitada(true);
    // The brand box's LostFocus leaves the list open, so it is closed here for a focus that came
    // without an exit key.
    ocultaLista();
    TxtMarca_CodArtProv.CausesValidation = true;
}

void EntradaMarca::TxtMarca_Cantidad_GotFocus()
{
    colorFoco(TxtMarca_Cantidad);
    // Unlike the other two boxes, this one leaves mCampoActivo alone; CmdAceptarMarca_Click sets
    // it just before the quantity is validated.
    m_anfitrion.ConsultaHabilitada(false);
}

void EntradaMarca::TxtMarca_Nombre_LostFocus()
{
    colorNormal(TxtMarca_Nombre);
}

void EntradaMarca::TxtMarca_CodArtProv_LostFocus()
{
    colorNormal(TxtMarca_CodArtProv);
}

void EntradaMarca::TxtMarca_Cantidad_LostFocus()
{
    colorNormal(TxtMarca_Cantidad);
}

void EntradaMarca::TxtMarca_Cantidad_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    if (ToziJix2::TeclaSalidaCampo(KeyCode))
        CmdAceptarMarca_Click();
}

void EntradaMarca::TxtMarca_Cantidad_Validate(bool &Cancel)
{
    CmdAceptarMarca_Click();
    // The focus may leave even when the add was refused; the typed texts then stay in the boxes.
    Cancel = false;
}

// ---- Agregar ----------------------------------------------------------------------------------------

void EntradaMarca::CmdAceptarMarca_Click()
{
    // One confirmation adds one line: the focus going back to the brand box below makes the
    // quantity box's validation run "Agregar" again while this one is still running.
    if (m_agregando)
        return;
    // Fin lowers the flag on each of the early returns below and on an exception; left up, it
    // would block every later add.
    m_agregando = true;
    struct Fin {
        bool &b;
        ~Fin() { b = false; }
    } fin{m_agregando};

    ocultaLista();
    const QString marca = TxtMarca_Nombre.text().trimmed();
    const QString codigo = TxtMarca_CodArtProv.text().trimmed();
    // Silent on purpose of the flow: a finished add empties the boxes, and leaving the empty
    // quantity box comes through here again.
    if (marca.isEmpty() && codigo.isEmpty())
        return;
    // Only a missing code is told here. A code without a brand goes on, and ValidaMarca_CodArtProv
    // empties the article, which ends the add below without a message.
    if (codigo.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No existe el articulo, verifique los datos ingresados"),
                         vbInformation, QStringLiteral("Atencion"));
        return;
    }
    // Cleared so that a refusal left by an earlier validation does not stop this add.
    m_area.mHayError = false;
    ValidaMarca_CodArtProv();
    // No article found (the empty label says so) or the article refused: no quantity goes into
    // whatever row is current, and no row is added.
    if (TxtAux1.text().trimmed().isEmpty() || m_area.mHayError)
        return;
    GrillaFlex &g = m_area.MSFlexGrid2;
    // AgregaCodigoMarca left the article's row current. Its number is kept before the quantity is
    // validated, so a refusal is remembered against that row.
    const int fila = g.Row();
    g.setCol(ColArticulo::Cantidad);
    m_area.mCampoActivo = &TxtMarca_Cantidad;
    TxtMarca_Cantidad.setProperty("DataField", QStringLiteral("Cantidad"));
    m_area.mHayError = false;
    m_anfitrion.CampoValida(TxtMarca_Cantidad);
    if (m_area.mHayError) {
        // The article is already in the grid without an accepted quantity. Row and code together
        // let the next AgregaCodigoMarca reuse that line instead of adding a second one.
        m_filaPendiente = fila;
        m_articuloPendiente = TxtAux1.text().trimmed();
        return;
    }
    m_filaPendiente = -1;
    m_articuloPendiente.clear();
    // Leaves an empty last row for the next article: with 4 rows and row 3 just filled, Rows
    // becomes 5 and row 4 is current.
    g.setRows(g.Rows() + 1);
    g.setRow(g.Rows() - 1);
    // Scrolls down one row when the bottom edge of the new row falls below the grid's height.
    if (g.CellTop() + g.CellHeight() > g.Height())
        g.setTopRow(g.TopRow() + 1);
    m_anfitrion.DarFoco(ControlMarca::Nombre);
    TxtMarca_Nombre.setText(QString());
    TxtMarca_CodArtProv.setText(QString());
    TxtMarca_Cantidad.setText(QString());
    LblDescArticulo.clear();
    TxtAux1.setText(QString());
    TxtAux2.setText(QString());
    m_anfitrion.LimpiaTxtAux();
}

void EntradaMarca::ValidaMarca_CodArtProv()
{
    const QString codigo = TxtMarca_CodArtProv.text().trimmed();
    // The query needs both texts. Emptying the article keeps one found earlier from being added
    // under the new input.
    if (codigo.isEmpty() || TxtMarca_Nombre.text().trimmed().isEmpty()) {
        limpiaArticulo();
        return;
    }
    QString sql = QStringLiteral(
        "SELECT A.Descripcion, A.IdArticulo FROM V_MA_ARTICULOS A INNER JOIN V_TA_TipoArticulo T "
        "ON A.IDTIPO = T.IdTipo WHERE T.Descripcion = ? AND A.CodigoArtProveedor = ?");
    gDB_Dll().AbrirRecordsetConParametros(
        sql, mRsAux,
        {Valor(TxtMarca_Nombre.text()), Valor(ToziJix2::CortaTexto(codigo, LargoCodigoProveedor))});
    if (!hayFila(mRsAux)) {
        limpiaArticulo();
    } else {
        LblDescArticulo = textoValorColumna(mRsAux, "Descripcion");
        TxtAux1.setText(textoValorColumna(mRsAux, "IdArticulo"));
        CmdAceptarMarca_ToolTipText = TxtAux1.text();
    }
    // Also reached when nothing was found; TxtAux1 is then empty and the call returns without
    // touching the grid.
    AgregaCodigoMarca();
}

void EntradaMarca::AgregaCodigoMarca()
{
    const QString articulo = TxtAux1.text().trimmed();
    if (articulo.isEmpty())
        return;
    GrillaFlex &g = m_area.MSFlexGrid2;
    // Raised while the current cell moves and the code is validated. Fin sets it to false on
    // leaving, not back to the value it had before.
    m_area.mCargandoGrilla = true;
    struct Fin {
        bool &b;
        ~Fin() { b = false; }
    } fin{m_area.mCargandoGrilla};
    const int ultima = g.Rows() - 1;
    g.setRow(ultima);
    g.setCol(ColArticulo::Codigo);
    // A retry after a refused quantity goes back into the row the same article went into.
    const bool pendiente = m_filaPendiente == ultima &&
                           g.TextMatrix(ultima, ColArticulo::Codigo)
                                   .trimmed()
                                   .compare(m_articuloPendiente, Qt::CaseInsensitive) == 0 &&
                           articulo.compare(m_articuloPendiente, Qt::CaseInsensitive) == 0;
    // Say article 100 went into last row 5 and its quantity was refused. Trying 100 again stays on
    // row 5; trying 200 finds row 5 taken and adds row 6. An empty last row is used as it is.
    if (!pendiente && !g.TextMatrix(ultima, ColArticulo::Codigo).trimmed().isEmpty()) {
        g.setRows(g.Rows() + 1);
        g.setRow(g.Rows() - 1);
    }
    // Forgotten before the validation, so only a quantity refused later in the same add sets them
    // again.
    m_filaPendiente = -1;
    m_articuloPendiente.clear();
    // The code is kept aside and written back, so that it stands in the box whatever
    // TextPropiedades does to the text.
    const QString valor = TxtAux1.text();
    m_cmn.TextPropiedades(&TxtAux1, ColArticulo::Codigo);
    TxtAux1.setText(valor);
    m_area.mCampoActivo = &TxtAux1;
    m_area.mHayError = false;
    // Nothing is returned: CmdAceptarMarca_Click reads the outcome from mHayError, so no step in
    // between may clear it.
    m_anfitrion.CampoValida(TxtAux1);
}

void EntradaMarca::MostrarMarcaCodArtProv(const QString &IdArticulo)
{
    // The LEFT JOIN still finds an article whose brand is not in the brand table. The alias keeps
    // the two Descripcion columns apart.
    QString sql = QStringLiteral(
        "SELECT A.CodigoArtProveedor, A.Descripcion, T.Descripcion AS DescripcionMarca FROM V_MA_ARTICULOS A "
        "LEFT JOIN V_TA_TipoArticulo T ON A.idtipo = T.IdTipo WHERE A.IdArticulo = ?");
    gDB_Dll().AbrirRecordsetConParametros(
        sql, mRsAux, {Valor(ToziJix2::CortaTexto(IdArticulo.trimmed(), ToziJix2::AnchoCodigoArticulo))});
    // Emptied so that the strip does not go on showing the article of the row visited before.
    if (!hayFila(mRsAux)) {
        TxtMarca_Nombre.setText(QString());
        TxtMarca_CodArtProv.setText(QString());
        LblDescArticulo.clear();
        return;
    }
    TxtMarca_Nombre.setText(textoValorColumna(mRsAux, "DescripcionMarca"));
    TxtMarca_CodArtProv.setText(textoValorColumna(mRsAux, "CodigoArtProveedor"));
    LblDescArticulo = textoValorColumna(mRsAux, "Descripcion");
}

} // namespace Ventas

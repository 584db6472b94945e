/*
 * Drives one text box that floats over the current cell of a grid, with the station's differences
 * supplied as callbacks. abre places and fills the box; tecla then hands the focus to the grid,
 * whose routine is expected to write the text back, which confirma does. The box's visibility is
 * the only record of an edit in progress, so hiding it before the focus moves discards the text.
 * Steps run through a trap, so a failing one can be repeated or skipped by itself.
 */
#include "weighing/editor_grilla.h"

#include "db/db_dll.h"
#include "platform/regional.h"
#include "platform/ui/botones_vb.h"

#include <utility>

EditorGrilla::EditorGrilla(GrillaFlex &grilla, EditorCelda &editor, Reglas reglas)
    : g(grilla), txt(editor), r(std::move(reglas))
{
}

ModGlobal::TrampaErrores EditorGrilla::trampa(const QString &rutina, bool salta5)
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(rutina, [&db, salta5](const ErrorVB &err, const std::optional<QString> &rut) {
        if (salta5 && err.Number == 5)
            return int(vbIgnore);
        return int(db.TratamientoErrores(err, std::nullopt, rut));
    });
    t.transaccionAbierta(db.gCnn());
    return t;
}

void EditorGrilla::abre(int KeyAscii)
{
    if (!r.edita())
        return;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFLEXGRIDEDT"), true);
    const int col = g.Col();
    if (!r.abre(col))
        return;
    t.paso([&] {
        txt.setLeft(g.Left() + g.CellLeft());
        txt.setTop(g.Top() + g.CellTop());
        txt.setWidth(g.CellWidth());
        txt.setHeight(g.CellHeight());
        txt.setVisible(true);
    });
    t.paso([&] { r.propiedades(col); });
    t.paso([&] {
        // Control keys and the blank keep the cell's text with the caret after it; '5' (53)
        // replaces the text with "5".
        if (KeyAscii >= 0 && KeyAscii <= 32) {
            txt.setText(g.Text());
            txt.setSelStart(1000);
        } else {
            txt.setText(QString(QChar(KeyAscii)));
            txt.setSelStart(1);
        }
    });
    t.paso([&] { desplazaSiHaceFalta(); });
    r.foco(true);
}

void EditorGrilla::desplazaSiHaceFalta()
{
    // With a height of 200, a cell at 190 that is 20 high ends at 210, so the grid scrolls one
    // row.
    if (g.Height() > 0 && g.Height() < g.CellTop() + g.CellHeight() && g.TopRow() + 1 < g.Rows())
        g.setTopRow(g.TopRow() + 1);
}

void EditorGrilla::confirma()
{
    if (!txt.isVisible())
        return;
    const QString texto = txt.text();
    // Hidden before the number check, so a refused text still closes the editor and the cell keeps
    // its old value.
    txt.setVisible(false);
    if (r.numerica(g.Col()) && !Regional::leerNumero(texto))
        return;
    g.setText(texto);
}

void EditorGrilla::tecla(int KeyCode)
{
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("EditKeyCode"), true);
    switch (KeyCode) {
    case TeclaEnter:
        t.paso([&] { r.focoGrilla(); });
        break;
    case TeclaEsc:
        // Hidden first: confirma ignores a hidden editor, so the focus routine has nothing to
        // write.
        t.paso([&] { txt.setVisible(false); });
        t.paso([&] { r.focoGrilla(); });
        break;
    case TeclaArriba:
        // The text is written before the row changes; the other order would put it in the
        // neighbouring row's cell.
        t.paso([&] { r.focoGrilla(); });
        t.paso([&] { g.subirUnaFila(); });
        break;
    case TeclaAbajo:
        t.paso([&] { r.focoGrilla(); });
        t.paso([&] { g.bajarUnaFila(); });
        break;
    default:
        return;
    }
    r.foco(false);
    t.paso([&] { desplazaSiHaceFalta(); });
}

int EditorGrilla::caracter(int KeyAscii) const
{
    if (KeyAscii == TeclaEnter)
        return 0;
    if (g.Col() > 0 && (KeyAscii == ',' || KeyAscii == '.')) {
        const QChar separador = Regional::SeparadorDecimal;
        return txt.text().trimmed().contains(separador) ? 0 : separador.unicode();
    }
    return KeyAscii;
}

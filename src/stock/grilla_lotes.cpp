// The grid, editor and loading steps the lot and position dialogs share.
#include "stock/grilla_lotes.h"

#include "db/db_dll.h"

#include <algorithm>
#include <cmath>

namespace Stock {

GrillaLotes::GrillaLotes()
{
    MSFlexGrid1.setObjectName(QStringLiteral("MSFlexGrid1"));
}

GrillaLotes::~GrillaLotes() = default;

// Must run before Editor() is used, which dereferences m_editor. A second call destroys the
// previous editor, so references to it must not be kept.
void GrillaLotes::armarEditor(const AjustesEditor &ajustes, std::function<void(EditorCelda &)> campoValida)
{
    m_editor = std::make_unique<EditorGrilla>(MSFlexGrid1, TxtEdit, ajustes);
    m_editor->CampoValida = std::move(campoValida);
    m_editor->CeldaInvalida = [this] { return m_celdaInvalida; };
}

ModGlobal::TrampaErrores trampaGrillaLotes(const QString &rutina)
{
    return ModGlobal::TrampaErrores(rutina, [](const ErrorVB &e, const std::optional<QString> &r) {
        return int(gDB_Dll().TratamientoErrores(e, std::nullopt, r));
    });
}

QString enNombrePropio(const QString &texto)
{
    QString r = texto.toLower();
    bool inicio = true;
    // Digits count as part of a word and any other sign ends it: "CAJA 10MM D'ORO" becomes "Caja
    // 10mm D'Oro".
    for (QChar &c : r) {
        if (c.isLetterOrNumber()) {
            if (inicio)
                c = c.toUpper();
            inicio = false;
        } else {
            inicio = true;
        }
    }
    return r;
}

void ajustaAnchoColumnas(GrillaFlex &g, const MedidorTexto &medida)
{
    for (int col = 0; col < g.Cols(); ++col) {
        qsizetype largo = 0;
        for (int fila = 0; fila < g.Rows(); ++fila)
            largo = std::max(largo, g.TextMatrix(fila, col).size());
        // Measures as many "X" as the longest text has characters, not the text itself; the
        // heading row counts too, so "POSICION" alone asks for the width of eight.
        if (largo > 0)
            g.setColWidth(col, int(std::lround(medida(QString(largo, QLatin1Char('X'))))));
    }
}

} // namespace Stock

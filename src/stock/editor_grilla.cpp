// The cell editor of the stock and cost-centre dialogs: opening, committing, the key filter and the
// navigation, and each dialog's settings.
#include "stock/editor_grilla.h"

#include "db/db_dll.h"
#include "platform/regional.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"

namespace {

constexpr int TeclaEnterEditor = 13;
constexpr int TeclaArribaEditor = 38;
constexpr int TeclaAbajoEditor = 40;
constexpr int TeclaBorrarEditor = 8;
constexpr int TeclaEspacioEditor = 32;
constexpr long ErrorArgumentoEditor = 5;
constexpr long ErrorColumnaGrillaEditor = 30010;

} // namespace

namespace Stock {

AjustesEditor AjustesCargaLotes()
{
    AjustesEditor a;
    a.NombreGrilla = QStringLiteral("MSFlexGrid1");
    a.ColumnasEditables = {1};
    a.UltimaEditable = 1;
    a.ColumnaAlVolver = 1;
    a.ErroresPasados = {ErrorArgumentoEditor, ErrorColumnaGrillaEditor};
    return a;
}

AjustesEditor AjustesConsultaLotes()
{
    AjustesEditor a = AjustesCargaLotes();
    a.ColumnasEditables = {3};
    a.Propiedades = {{2, {QStringLiteral("Cantidad"), 0, {}}}, {3, {QStringLiteral("Cantidad"), 0, {}}}};
    a.UltimaEditable = 3;
    a.ColumnaTrasEnter = 3;
    return a;
}

AjustesEditor AjustesLoteyPosicion()
{
    AjustesEditor a;
    a.NombreGrilla = QStringLiteral("MSFlexGrid1");
    a.ColumnasEditables = {4};
    a.Propiedades = {{4, {QStringLiteral("Cantidad"), 0, {}}}};
    a.UltimaEditable = 4;
    a.AlFinal = EnterAlFinal::BotonAceptar;
    a.ErroresPasados = {ErrorArgumentoEditor};
    return a;
}

AjustesEditor AjustesConfirmaCCosto()
{
    AjustesEditor a;
    a.NombreGrilla = QStringLiteral("FgCCosto");
    a.ColumnasEditables = {1, 3, 4};
    a.ColumnasSaltadas = {0, 2};
    a.Propiedades = {{1, {QStringLiteral("CCosto"), 4, QStringLiteral("CCOSTO")}},
                     {3, {QStringLiteral("Porcentaje"), 0, {}}},
                     {4, {QStringLiteral("Importe"), 0, {}}}};
    a.UltimaEditable = 4;
    a.AlFinal = EnterAlFinal::FilaNueva;
    a.EnterSigueColumna = true;
    a.ColumnasNoDestino = {2};
    a.ErroresPasados = {ErrorArgumentoEditor};
    a.DobleClicAbre = true;
    a.FiltroDecimal = true;
    return a;
}

EditorGrilla::EditorGrilla(GrillaFlex &grilla, EditorCelda &editor, AjustesEditor ajustes)
    : m_grilla(grilla), m_editor(editor), m_ajustes(std::move(ajustes))
{
    // LeaveCell comes before the current cell changes: a move elsewhere commits to the cell typed for.
    m_conexion = QObject::connect(&m_grilla, &GrillaFlex::LeaveCell, &m_editor, [this] { Confirmar(); });
}

EditorGrilla::~EditorGrilla()
{
    QObject::disconnect(m_conexion);
}

bool EditorGrilla::esEditable(int col) const
{
    return m_ajustes.ColumnasEditables.contains(col);
}

void EditorGrilla::Text_Propiedades(int Columna)
{
    const auto it = m_ajustes.Propiedades.find(Columna);
    const PropiedadesEditor &p = it != m_ajustes.Propiedades.end() ? it->second : m_ajustes.PropiedadesOtras;
    m_editor.setProperty("DataField", p.DataField);
    m_editor.setMaxLength(p.MaxLength);
    m_editor.setProperty("Tag", p.Tag);
}

void EditorGrilla::MsflexGridEdt(int &KeyAscii)
{
    const int col = m_grilla.Col();
    Text_Propiedades(col);
    if (m_ajustes.ColumnasSaltadas.contains(col)) {
        if (col + 1 < m_grilla.Cols())
            m_grilla.setCol(col + 1);
        return;
    }
    if (!esEditable(col))
        return;
    if (KeyAscii < 0 || KeyAscii > TeclaEspacioEditor) {
        m_editor.setText(QString(QChar(KeyAscii)));
        m_editor.setSelStart(1);
    } else {
        m_editor.setText(m_grilla.Text());
        m_editor.setSelStart(int(m_editor.text().size()));
    }
    m_editor.setLeft(m_grilla.Left() + m_grilla.CellLeft());
    m_editor.setTop(m_grilla.Top() + m_grilla.CellTop());
    m_editor.setWidth(m_grilla.CellWidth());
    m_editor.setHeight(m_grilla.CellHeight());
    m_editor.setVisible(true);
    bajarSiHaceFalta();
}

void EditorGrilla::Grilla_DblClick()
{
    if (!m_ajustes.DobleClicAbre)
        return;
    int espacio = TeclaEspacioEditor;
    MsflexGridEdt(espacio);
}

void EditorGrilla::Confirmar()
{
    if (!m_editor.isVisible())
        return;
    m_editor.setVisible(false);
    m_grilla.setText(m_editor.text());
}

void EditorGrilla::focoGrilla()
{
    Confirmar();
    if (DoEvents)
        DoEvents();
}

void EditorGrilla::bajarSiHaceFalta()
{
    if (m_grilla.CellTop() + m_grilla.CellHeight() > m_grilla.Height() &&
        m_grilla.TopRow() + 1 < m_grilla.Rows())
        m_grilla.setTopRow(m_grilla.TopRow() + 1);
}

bool EditorGrilla::TxtEdit_KeyDown(int &KeyCode, int Shift)
{
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return false;
    if (CampoValida)
        CampoValida(m_editor);
    if (CeldaInvalida && CeldaInvalida())
        return true;
    EditKeyCode(KeyCode, Shift);
    return true;
}

void EditorGrilla::TxtEdit_KeyPress(int &KeyAscii)
{
    if (!m_ajustes.FiltroDecimal)
        return;
    if (KeyAscii == TeclaEnterEditor) {
        KeyAscii = 0;
        return;
    }
    if (m_grilla.Col() > 0 && (KeyAscii == ',' || KeyAscii == '.')) {
        const QChar separador = Regional::SeparadorDecimal;
        KeyAscii = m_editor.text().contains(separador) ? 0 : separador.unicode();
    }
}

void EditorGrilla::Tecla(int KeyAscii)
{
    TxtEdit_KeyPress(KeyAscii);
    if (KeyAscii == 0)
        return;
    QString texto = m_editor.text();
    int caret = m_editor.SelStart();
    if (KeyAscii == TeclaBorrarEditor) {
        if (caret > 0) {
            texto.remove(caret - 1, 1);
            m_editor.setText(texto);
            m_editor.setSelStart(caret - 1);
        }
        return;
    }
    if (KeyAscii < TeclaEspacioEditor)
        return;
    // A text box takes no character beyond its maximum length.
    if (m_editor.maxLength() > 0 && texto.size() >= m_editor.maxLength())
        return;
    texto.insert(caret, QChar(KeyAscii));
    m_editor.setText(texto);
    m_editor.setSelStart(caret + 1);
}

void EditorGrilla::Escribir(const QString &texto)
{
    for (const QChar c : texto)
        Tecla(c.unicode());
}

void EditorGrilla::EditKeyCode(int &KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    const QList<long> pasados = m_ajustes.ErroresPasados;
    ModGlobal::TrampaErrores t(QStringLiteral("EditKeyCode"),
                               [pasados](const ErrorVB &e, const std::optional<QString> &rutina) {
                                   if (pasados.contains(e.Number))
                                       return vbIgnore;
                                   return int(gDB_Dll().TratamientoErrores(e, std::nullopt, rutina));
                               });
    GrillaFlex &g = m_grilla;
    const bool suGrilla = g.objectName().trimmed().compare(m_ajustes.NombreGrilla, Qt::CaseInsensitive) == 0;
    switch (KeyCode) {
    case TeclaEnterEditor:
        t.paso([&] { focoGrilla(); });
        if (!suGrilla)
            break;
        if (g.Col() == m_ajustes.UltimaEditable) {
            if (g.Row() < g.Rows() - 1) {
                t.paso([&] { g.setRow(g.Row() + 1); });
            } else {
                switch (m_ajustes.AlFinal) {
                case EnterAlFinal::Columna:
                    t.paso([&] { g.setCol(m_ajustes.ColumnaAlVolver); });
                    break;
                case EnterAlFinal::BotonAceptar:
                    t.paso([&] {
                        if (FocoAceptar)
                            FocoAceptar();
                    });
                    break;
                case EnterAlFinal::FilaNueva:
                    t.paso([&] {
                        g.AddItem(QString());
                        const int nueva = g.Rows() - 1;
                        g.setTextMatrix(nueva, 0, QString::number(nueva));
                        g.fijarCeldaActual(nueva, 1);
                    });
                    break;
                }
            }
        } else if (m_ajustes.EnterSigueColumna) {
            t.paso([&] {
                int siguiente = g.Col() + 1;
                while (m_ajustes.ColumnasNoDestino.contains(siguiente))
                    ++siguiente;
                g.setCol(siguiente);
            });
        }
        if (m_ajustes.ColumnaTrasEnter >= 0)
            t.paso([&] { g.setCol(m_ajustes.ColumnaTrasEnter); });
        break;
    case TeclaArribaEditor:
        t.paso([&] { focoGrilla(); });
        t.paso([&] { g.subirUnaFila(); });
        break;
    case TeclaAbajoEditor:
        t.paso([&] { focoGrilla(); });
        t.paso([&] {
            if (g.Row() < g.Rows() - 1)
                g.fijarCeldaActual(g.Row() + 1, 0);
        });
        break;
    default:
        break;
    }
    t.paso([&] { bajarSiHaceFalta(); });
}

} // namespace Stock

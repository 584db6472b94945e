/*
 * Shows the records of a recordset as a check list and turns the ticked rows into a piece of SQL
 * condition. Cargar fills the table and m_ids in step, so row f of the table and entry f of m_ids
 * are the same record; sorting the table or removing rows by themselves would break that. Whr is
 * emptied by Cargar and filled by the OK button through ArmaWhr, so the caller loads first, shows
 * the dialog, and reads Whr last.
 */
#include "document/consulta/frmtareasot.h"

#include "platform/tozijix2.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// In the order of the list's columns from ColIdTarea to ColImporte, since Cargar fills those cells
// by counting up.
const char *const ColumnasTareasOT[] = {"IDTAREA", "Descripcion", "Horas", "Total"};

// A column's text of the current row, null-safe; a column the recordset lacks reads empty.
QString textoTareaOT(ADODB::Recordset &rs, const QString &columna)
{
    // Goes through the names instead of asking for the field by name; that is how a missing column
    // can end in the empty text below.
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.Fields(i).Name().compare(columna, Qt::CaseInsensitive) == 0)
            return ToziJix2::ValorNoNulo(rs.Fields(i).Value()).textoNoNulo().trimmed();
    return QString();
}

} // namespace

FrmTareasOT::FrmTareasOT(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTareasOT"));
    setWindowTitle(QStringLiteral("Tareas OT"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    lblTitulo = new QLabel(QStringLiteral("OT Nro:"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);
    lblTitulo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    Lvw = new QTableWidget(0, 6, this);
    Lvw->setObjectName(QStringLiteral("Lvw"));
    Lvw->setHorizontalHeaderLabels({QString(), QStringLiteral("ID"), QStringLiteral("IdTarea"),
                                    QStringLiteral("Descripción"), QStringLiteral("Tiempo"),
                                    QStringLiteral("Importe")});
    Lvw->verticalHeader()->hide();
    // Stops the texts from being edited; the check boxes still answer, as they depend on the
    // item's flags.
    Lvw->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths in twips over 15 per pixel; the id is kept, not shown.
    const int anchos[] = {300, 0, 800, 1500, 800, 800};
    // Integer division: 300 gives 20 pixels, 1500 gives 100 and 800 gives 53.
    for (int c = 0; c < int(std::size(anchos)); ++c)
        Lvw->setColumnWidth(c, anchos[c] / 15);
    Lvw->setColumnHidden(ColId, true);
    cmdTodo = new QPushButton(QStringLiteral("Marcar Todo"), this);
    cmdTodo->setObjectName(QStringLiteral("cmdTodo"));
    cmdNada = new QPushButton(QStringLiteral("Desmarcar Todo"), this);
    cmdNada->setObjectName(QStringLiteral("cmdNada"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto *botones = new QHBoxLayout;
    botones->addWidget(cmdTodo);
    botones->addWidget(cmdNada);
    botones->addStretch();
    botones->addWidget(cmdOK);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(lblTitulo);
    disposicion->addWidget(Lvw);
    disposicion->addLayout(botones);
    resize(500, 350);

    connect(cmdTodo, &QPushButton::clicked, this, [this] { marcarTodas(true); });
    connect(cmdNada, &QPushButton::clicked, this, [this] { marcarTodas(false); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        QList<qint64> tildados;
        // Relies on each row having its check item, which Cargar sets as it inserts the row;
        // item() would be null otherwise.
        for (int f = 0; f < Lvw->rowCount(); ++f)
            if (Lvw->item(f, ColTilde)->checkState() == Qt::Checked)
                tildados << m_ids.value(f);
        Whr = ArmaWhr(tildados);
        accept();
    });
}

void FrmTareasOT::marcarTodas(bool marcar)
{
    for (int f = 0; f < Lvw->rowCount(); ++f)
        Lvw->item(f, ColTilde)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
}

// Reads from the recordset's current record to the end and leaves it there, with no return to the
// start. The old rows, ids and condition go first, so a closed or finished recordset leaves an
// empty list and the label as it was.
void FrmTareasOT::Cargar(ADODB::Recordset &rs)
{
    Lvw->setRowCount(0);
    m_ids.clear();
    Whr.clear();
    if (rs.State() != ADODB::adStateOpen || rs.Eof())
        return;
    // Read before the loop, while the recordset still stands on its first line.
    lblTitulo->setText(QStringLiteral("OT Nro: ") + textoTareaOT(rs, QStringLiteral("IdComprobante")));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int f = Lvw->rowCount();
        Lvw->insertRow(f);
        const QString id = textoTareaOT(rs, QStringLiteral("id"));
        // The number goes to the condition; the text as read goes to the hidden column and to the
        // row's key.
        m_ids << ToziJix2::TextoAEntero(id);
        auto *tilde = new QTableWidgetItem;
        tilde->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tilde->setCheckState(Qt::Checked);
        tilde->setData(Qt::UserRole, QStringLiteral("A") + id);
        Lvw->setItem(f, ColTilde, tilde);
        Lvw->setItem(f, ColId, new QTableWidgetItem(id));
        int c = ColIdTarea;
        for (const char *columna : ColumnasTareasOT)
            Lvw->setItem(f, c++, new QTableWidgetItem(textoTareaOT(rs, QString::fromLatin1(columna))));
    }
}

// A row outside the list has no item and gives an empty key.
QString FrmTareasOT::Clave(int fila) const
{
    const QTableWidgetItem *item = Lvw->item(fila, ColTilde);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// Starts with "and", so it has to be appended to a query that already has a condition. The
// parentheses keep the "or" terms together against that condition. A single id 5 gives " and ( id
// = 5) ".
QString FrmTareasOT::ArmaWhr(const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return QString();
    QString whr = QStringLiteral(" and (") + QStringLiteral(" id = ") + QString::number(ids.first());
    for (qsizetype i = 1; i < ids.size(); ++i)
        whr += QStringLiteral(" or ") + QStringLiteral(" id = ") + QString::number(ids[i]);
    return whr + QStringLiteral(") ");
}

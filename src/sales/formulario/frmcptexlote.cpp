// FrmCpteXLote: the batch's progress window.
#include "sales/formulario/frmcptexlote.h"

#include "document/grilla/grilla_flex_vista.h"
#include "sales/arranque/lote_debitos.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Gives a grid its two headings and no data rows. Row 0 is the fixed heading, so records start at
// row 1; Carga counts on this.
void preparaGrilla(GrillaFlex &g)
{
    g.setCols(2);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setTextMatrix(0, 0, QStringLiteral("TC"));
    g.setTextMatrix(0, 1, QStringLiteral("Nro. Cpte."));
    g.setColWidth(0, 500);
    g.setColWidth(1, 1500);
}

} // namespace

FrmCpteXLote::FrmCpteXLote(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("FrmCpteXLote"));
    setWindowTitle(QStringLiteral("Procesando . . ."));
    preparaGrilla(MSFlexGrid1);
    preparaGrilla(MSFlexGrid2);
    auto *capas = new QVBoxLayout(this);
    // The heading, white on dark blue.
    Label1 = new QLabel(QStringLiteral("Generando Comprobantes"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QPalette encabezado = Label1->palette();
    encabezado.setColor(QPalette::Window, QColor(0, 0, 128));
    encabezado.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(encabezado);
    capas->addWidget(Label1);
    auto *grillas = new QHBoxLayout;
    m_vista1 = new GrillaFlexVista(this);
    m_vista1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // The view is given the address of a member grid, so code that writes to MSFlexGrid1 or
    // MSFlexGrid2 works on the very grid displayed.
    m_vista1->setGrilla(&MSFlexGrid1);
    m_vista2 = new GrillaFlexVista(this);
    m_vista2->setObjectName(QStringLiteral("MSFlexGrid2"));
    m_vista2->setGrilla(&MSFlexGrid2);
    grillas->addWidget(m_vista1);
    grillas->addWidget(m_vista2);
    capas->addLayout(grillas);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    capas->addWidget(CmdCancelar);
    // Only raises the flag: the window stays open and no work is interrupted. The code running the
    // batch has to look at cancelado between records, and let events be processed for the click to
    // arrive.
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { cancelado = true; });
    // Fixed at the layout's own size, but at least 320 by 300: a hint of 280 by 350 becomes 320 by
    // 350.
    setFixedSize(sizeHint().expandedTo(QSize(320, 300)));
}

void FrmCpteXLote::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // Centres on the first show only, so a window hidden and shown again stays where the user
    // moved it.
    if (m_centrada)
        return;
    m_centrada = true;
    // Takes the area free of taskbars and steps back half the window's size: a 320 by 300 window
    // starts 160 pixels left of the centre and 150 above it.
    if (const QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Both grids get the same number of rows, so row n on the right belongs to the record in row n on
// the left. Three records make 4 rows with the heading, and record 0 goes to row 1; with no
// records only the headings remain.
void FrmCpteXLote::Carga(const QString &parametro)
{
    const auto registros = Ventas::RegistrosDebito(parametro);
    MSFlexGrid1.setRows(1 + int(registros.size()));
    MSFlexGrid2.setRows(1 + int(registros.size()));
    for (std::size_t i = 0; i < registros.size(); ++i) {
        MSFlexGrid1.setTextMatrix(int(i) + 1, 0, registros[i].mDebitoTC);
        MSFlexGrid1.setTextMatrix(int(i) + 1, 1, registros[i].mDebitoCpte);
    }
}

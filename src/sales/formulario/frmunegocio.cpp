/*
 * Shows the choice of business unit, cash box and point of sale held in datos, with the combo
 * boxes as a view of it. Operator changes are written to datos first, and mostrarListas then
 * redraws the combos when the lists may have changed. Loading happens once, on the first show or
 * the first setTextoPDV.
 */
#include "sales/formulario/frmunegocio.h"

#include "db/db_dll.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void llenar(QComboBox *c, const Ventas::ListaDesplegable &l)
{
    c->clear();
    c->addItems(l.entradas);
    // addItems selects the first entry of an empty combo, so the index is set last; -1 leaves
    // nothing selected.
    c->setCurrentIndex(l.ListIndex);
}

} // namespace

FrmUnegocio::FrmUnegocio(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmUnegocio"));
    setWindowTitle(QStringLiteral("Cambiar Unidad de Negocio"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *v = new QVBoxLayout(this);
    auto *marco = new QGroupBox(this);
    auto *g = new QGridLayout(marco);
    cboUnegocio = new QComboBox(marco);
    cboCaja = new QComboBox(marco);
    CboPDV = new QComboBox(marco);
    const std::pair<const char *, QComboBox *> filas[] = {
        {"Unidad de Negocio", cboUnegocio}, {"Caja a Utilizar", cboCaja}, {"Punto de Venta", CboPDV}};
    int fila = 0;
    for (const auto &[titulo, combo] : filas) {
        combo->setEditable(false);
        combo->setMinimumContentsLength(30);
        g->addWidget(new QLabel(QString::fromUtf8(titulo), marco), fila++, 0);
        g->addWidget(combo, fila++, 0);
    }
    v->addWidget(marco);
    cmdSiguiente = new QPushButton(QStringLiteral("&Siguiente >>>"), this);
    v->addWidget(cmdSiguiente, 0, Qt::AlignRight);
    // activated comes from the operator alone, so refilling this combo does not run the handler
    // again.
    connect(cboUnegocio, &QComboBox::activated, this, [this](int i) { cboUnegocio_Click(i); });
    connect(cboCaja, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_mostrando)
            datos.cboCaja.ListIndex = i;
    });
    connect(CboPDV, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_mostrando)
            datos.CboPDV.ListIndex = i;
    });
    connect(cmdSiguiente, &QPushButton::clicked, this, [this] { cmdSiguiente_Click(); });
}

void FrmUnegocio::Cargar()
{
    if (m_cargado)
        return;
    m_cargado = true;
    datos.Cargar(gDB_Dll());
    mostrarListas();
}

void FrmUnegocio::mostrarListas()
{
    // Without this flag the refill would overwrite the model: with ListIndex 2, clear writes -1,
    // addItems writes 0, and llenar would then select entry 0.
    m_mostrando = true;
    llenar(cboUnegocio, datos.cboUnegocio);
    llenar(cboCaja, datos.cboCaja);
    llenar(CboPDV, datos.CboPDV);
    m_mostrando = false;
}

QString FrmUnegocio::textoPDV() const
{
    return datos.CboPDV.Text();
}

void FrmUnegocio::setTextoPDV(const QString &t)
{
    // Loading first means the later showEvent finds the lists loaded and leaves this choice in
    // place.
    Cargar();
    datos.FijarPDV(t);
    mostrarListas();
}

void FrmUnegocio::cboUnegocio_Click(int indice)
{
    datos.cboUnegocio.ListIndex = indice;
    datos.cboUnegocio_Click(gDB_Dll());
    mostrarListas();
}

void FrmUnegocio::cmdSiguiente_Click()
{
    // The model's step runs before accept, so its result is in datos when exec returns.
    datos.cmdSiguiente_Click();
    accept();
}

void FrmUnegocio::showEvent(QShowEvent *e)
{
    Cargar();
    QDialog::showEvent(e);
}

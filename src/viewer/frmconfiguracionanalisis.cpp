#include "viewer/frmconfiguracionanalisis.h"

#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/exportarexcel.h"
#include "viewer/analisis.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmConfiguracionAnalisis::frmConfiguracionAnalisis(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfiguracionAnalisis"));
    setWindowTitle(QStringLiteral("Configuración Análisis Daño/Técnico"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *vertical = new QVBoxLayout(this);
    auto *recomendacion = new QLabel(
        QStringLiteral(
            "Recomendaciones: la ruta del documento tiene que ser una ubicación de red, preferentemente en "
            "el servidor. Para que todos los puestos de trabajo puedan acceder a ella."),
        this);
    recomendacion->setWordWrap(true);
    recomendacion->setStyleSheet(QStringLiteral("background-color: #FFFFC0; padding: 4px;"));
    vertical->addWidget(recomendacion);
    auto caja = [this](const char *nombre) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(nombre));
        return t;
    };
    auto boton = [this](const char *nombre, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    txtNombre = caja("txtNombre");
    txtId = caja("txtId");
    txtId->hide();
    txtRuta = caja("txtRuta");
    TxtRec = caja("TxtRec");
    TxtRec->setToolTip(QStringLiteral("Ingrese el numero de REC"));
    cmdGrabar = boton("cmdGrabar", "Guardar");
    cmdEliminar = boton("cmdEliminar", "Eliminar");
    cmdEliminar->setEnabled(false);
    cmdBuscar = boton("cmdBuscar", "...");
    CmdAbrir = boton("CmdAbrir", "Abrir");
    cmdSalir = boton("cmdSalir", "Salir");
    CmdGenerar = boton("CmdGenerar", "Generar ejemplo");
    CmdExcel = boton("CmdExcel", "Guardar en Excel");
    for (const char *t : {"Análisis de daños", "Análisis de técnico"}) {
        auto *o = new QRadioButton(QString::fromUtf8(t), this);
        o->setObjectName(QStringLiteral("optTipoAnalisis_%1").arg(optTipoAnalisis.size()));
        optTipoAnalisis.push_back(o);
    }
    optTipoAnalisis[0]->setChecked(true);
    auto *grilla = new QGridLayout;
    grilla->addWidget(new QLabel(QStringLiteral("Nombre :"), this), 0, 0);
    grilla->addWidget(txtNombre, 0, 1);
    grilla->addWidget(cmdGrabar, 0, 2);
    grilla->addWidget(cmdEliminar, 0, 3);
    grilla->addWidget(new QLabel(QStringLiteral("Ubicación documento :"), this), 1, 0);
    grilla->addWidget(txtRuta, 1, 1);
    grilla->addWidget(cmdBuscar, 1, 2);
    grilla->addWidget(CmdAbrir, 1, 3);
    grilla->addWidget(optTipoAnalisis[0], 2, 0);
    grilla->addWidget(optTipoAnalisis[1], 2, 1);
    vertical->addLayout(grilla);
    lstTemplates = new QTreeWidget(this);
    lstTemplates->setObjectName(QStringLiteral("lstTemplates"));
    lstTemplates->setRootIsDecorated(false);
    lstTemplates->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Nombre"),
                                   QStringLiteral("Ubicación"), QStringLiteral("Tipo")});
    lstTemplates->setColumnHidden(0, true);
    vertical->addWidget(lstTemplates);
    lblEstado = new QLabel(QStringLiteral("..."), this);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    vertical->addWidget(lblEstado);
    auto *muestras = new QHBoxLayout;
    muestras->addWidget(new QLabel(QStringLiteral("Variables disponibles -> Ejemplo nro REC"), this));
    muestras->addWidget(TxtRec);
    muestras->addWidget(CmdGenerar);
    muestras->addWidget(CmdExcel);
    vertical->addLayout(muestras);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("VARIABLE"), QStringLiteral("EJEMPLO")});
    vertical->addWidget(ListView1);
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cmdSalir);
    vertical->addLayout(pie);

    connect(cmdGrabar, &QPushButton::clicked, this, [this] { cmdGrabar_Click(); });
    connect(cmdEliminar, &QPushButton::clicked, this, [this] { cmdEliminar_Click(); });
    connect(cmdBuscar, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
    connect(CmdAbrir, &QPushButton::clicked, this, [this] { CmdAbrir_Click(); });
    connect(CmdGenerar, &QPushButton::clicked, this, [this] { CargarCampos(); });
    connect(CmdExcel, &QPushButton::clicked, this, [this] { CmdExcel_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(lstTemplates, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *i) { lstTemplates_ItemClick(lstTemplates->indexOfTopLevelItem(i)); });
}

void frmConfiguracionAnalisis::Form_Load()
{
    lstTemplates->setColumnWidth(1, 200);
    lstTemplates->setColumnWidth(3, 53);
    cargarTemplates();
    CargarCampos();
}

void frmConfiguracionAnalisis::cargarTemplates()
{
    lstTemplates->clear();
    try {
        for (const Visor::PlantillaAnalisis &p : Visor::PlantillasDeAnalisis(QString())) {
            lblEstado->setText(QStringLiteral("Cargando ") + p.nombre);
            auto *item = new QTreeWidgetItem(lstTemplates);
            item->setText(0, QString::number(p.id));
            item->setText(1, p.nombre);
            item->setText(2, p.ruta);
            item->setText(3, Visor::TipoDeClave(p.clave));
        }
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso"));
    }
    lblEstado->setText(QStringLiteral("Finalizado"));
}

void frmConfiguracionAnalisis::CargarCampos()
{
    ListView1->clear();
    for (const Visor::ParMarcador &p : Visor::EjemplosDeMarcadores(TxtRec->text())) {
        auto *item = new QTreeWidgetItem(ListView1);
        item->setText(0, p.marcador);
        item->setText(1, p.valor);
    }
}

void frmConfiguracionAnalisis::lstTemplates_ItemClick(int fila)
{
    QTreeWidgetItem *item = lstTemplates->topLevelItem(fila);
    if (!item)
        return;
    txtId->setText(item->text(0));
    txtRuta->setText(item->text(2));
    txtNombre->setText(item->text(1));
    cmdEliminar->setEnabled(true);
    const bool danos = item->text(3).compare(QStringLiteral("Daño"), Qt::CaseInsensitive) == 0;
    optTipoAnalisis[danos ? 0 : 1]->setChecked(true);
}

void frmConfiguracionAnalisis::cmdBuscar_Click()
{
    const std::optional<QString> r = Dialogos::AbrirArchivo(
        QStringLiteral("Buscar Archivos"), QStringLiteral("Documentos|*.doc;*.docx;*.xls;*.xlsx"));
    if (r && !r->trimmed().isEmpty())
        txtRuta->setText(r->trimmed());
}

void frmConfiguracionAnalisis::CmdAbrir_Click()
{
    // Only a template file is handed to the desktop: a program or a script named here never runs.
    const QString ruta = txtRuta->text().trimmed();
    if (Visor::EsRutaDePlantilla(ruta) && QFileInfo(ruta).isFile())
        ToziJix2::AbrirConShell(ruta, 1);
}

void frmConfiguracionAnalisis::cmdGrabar_Click()
{
    if (!Visor::GrabarTemplateAnalisis(txtId->text(), txtNombre->text(), txtRuta->text(),
                                       optTipoAnalisis[0]->isChecked()))
        return;
    txtNombre->clear();
    txtRuta->clear();
    txtId->clear();
    lblEstado->setText(QStringLiteral("Guardado correctamente!"));
    cargarTemplates();
}

void frmConfiguracionAnalisis::cmdEliminar_Click()
{
    if (!Visor::EliminarTemplateAnalisis(txtId->text(), txtNombre->text()))
        return;
    cargarTemplates();
    txtNombre->clear();
    txtRuta->clear();
    txtId->clear();
}

void frmConfiguracionAnalisis::CmdExcel_Click()
{
    ModExportarExcel::Lista lista;
    lista.ColumnHeaders = {{QStringLiteral("VARIABLE"), 3000, 1}, {QStringLiteral("EJEMPLO"), 3000, 2}};
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        ModExportarExcel::FilaLista f;
        f.Text = ListView1->topLevelItem(i)->text(0);
        f.SubItems = {ListView1->topLevelItem(i)->text(1)};
        lista.ListItems.push_back(f);
    }
    ModExportarExcel::ExportaListViewAExcel(lista, true, false, -1, -1, -1);
}

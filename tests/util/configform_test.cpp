// Per-user form layouts in TA_CONFIG_FORM, on the engine of this run.
#include "db/db_prueba.h"
#include "platform/ui/tozijix2_ui.h"
#include "support/dialogos_prueba.h"
#include "util/configform.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>

using namespace ModGlobal;

namespace {

// The table as the settings schema keeps it; the check on VALOR lets a test make one insert fail.
const char *const TablaConfigForm = R"(
CREATE TABLE TA_CONFIG_FORM (
  id int IDENTITY(1,1) NOT NULL,
  FORMULARIO varchar(100) NULL,
  USUARIO varchar(50) NULL,
  TIPOOBJETO varchar(50) NULL,
  NOMBRE varchar(50) NULL,
  PROPIEDAD varchar(50) NULL,
  DATAFIELD varchar(50) NULL,
  VALOR varchar(max) NULL,
  CONSTRAINT PK_TA_CONFIG_FORM PRIMARY KEY (id),
  CONSTRAINT CK_TA_CONFIG_FORM_PRUEBA CHECK (VALOR <> 'FALLA'))
)";

// A form with one control of each stored kind.
struct Formulario {
    // Parent of the controls below and owner of them: they are made with new and go when the form
    // does, so the pointers here own nothing.
    QWidget form;
    QLineEdit *nombre, *codigo, *txt1;
    QCheckBox *chk0, *chk1;
    QRadioButton *optA, *optB;
    QComboBox *combo, *plantilla;
    QListWidget *lista;
    QTreeWidget *vista;
    QWidget *grilla;
    QTableView *interna;
    // Three columns, so the inner table has three widths to store. setModel does not take
    // ownership, so the model lives here beside the form.
    QStandardItemModel modelo{2, 3};

    // Adds the controls in the order in which the expected rows of the first test list them.
    // Moving a line here changes that order of children, so the row list has to be checked with
    // it.
    Formulario()
    {
        form.setObjectName(QStringLiteral("FrmMovCaja"));
        nombre = agregar<QLineEdit>("txtNombre", "Nombre");
        codigo = agregar<QLineEdit>("Txtfields", "Codigo", 0);
        txt1 = agregar<QLineEdit>("Txtfields", "Cuenta", 1);
        chk0 = agregar<QCheckBox>("chkOpcion", "Imprime", 0);
        chk1 = agregar<QCheckBox>("chkOpcion", "Imprime", 1);
        optA = agregar<QRadioButton>("optA", "");
        optB = agregar<QRadioButton>("optB", "");
        combo = agregar<QComboBox>("cboCaja", "Caja");
        combo->addItems({QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")});
        plantilla = agregar<QComboBox>("CboPlantilla", "Plantilla");
        plantilla->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        lista = agregar<QListWidget>("lstCuentas", "Cuentas");
        lista->addItems({QStringLiteral("Caja"), QStringLiteral("Banco")});
        vista = agregar<QTreeWidget>("lvwMovimientos", "");
        vista->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Importe")});
        grilla = agregar<QWidget>("KDGrilla", "");
        // Marks a plain widget as the grid: the saved rows carry this text as TIPOOBJETO, and
        // their column widths come from the QTableView placed inside it.
        grilla->setProperty("TipoControl", QStringLiteral("KDDBGRID"));
        interna = new QTableView(grilla);
        interna->setObjectName(QStringLiteral("MsFlexGrid"));
        interna->setModel(&modelo);
        form.setGeometry(40, 30, 600, 400);
    }
    // Makes a child of the form with its object name and DataField. An index of 0 or more makes it
    // a member of a control array, which is how two controls can share the name Txtfields or
    // chkOpcion; -1 leaves it as a single control.
    template <typename T> T *agregar(const char *n, const char *dataField, int indice = -1)
    {
        auto *w = new T(&form);
        w->setObjectName(QString::fromLatin1(n));
        w->setProperty("DataField", QString::fromLatin1(dataField));
        if (indice >= 0)
            ToziJix2::FijaIndiceDeControl(w, indice);
        return w;
    }
    // Puts in the values that the tests save. Checking optB unchecks optA, since radio buttons
    // under one parent exclude each other, and chk1 keeps its initial unchecked state, so both
    // values of each kind get stored.
    void llenar()
    {
        // The outer spaces and the quote are there on purpose: the quote has to survive the SQL
        // text, and the spaces show that saving keeps them while restoring trims them.
        nombre->setText(QStringLiteral("  O'Brien  "));
        codigo->setText(QStringLiteral("A001"));
        txt1->setText(QStringLiteral("1.1.01"));
        chk0->setChecked(true);
        optB->setChecked(true);
        combo->setCurrentIndex(2);
        plantilla->setCurrentIndex(2);
        lista->item(1)->setSelected(true);
        vista->header()->resizeSection(0, 120);
        vista->header()->resizeSection(1, 80);
        grilla->setProperty("PageSize", QStringLiteral("50"));
        grilla->setProperty("CamposSel", QStringLiteral("Fecha,Importe"));
        interna->setColumnWidth(0, 70);
        interna->setColumnWidth(1, 90);
        interna->setColumnWidth(2, 110);
    }
    // Sets values that differ from those of llenar, so a control that a restore skips is told
    // apart from one it puts back. The list box and the second header section are left as they
    // were.
    void vaciar()
    {
        for (QLineEdit *t : {nombre, codigo, txt1})
            t->setText(QStringLiteral("otro"));
        chk0->setChecked(false);
        // The opposite of the stored 0, so the restore has to uncheck it.
        chk1->setChecked(true);
        optA->setChecked(true);
        combo->setCurrentIndex(1);
        plantilla->setCurrentIndex(0);
        vista->header()->resizeSection(0, 30);
        grilla->setProperty("PageSize", QString());
        grilla->setProperty("CamposSel", QString());
        for (int c = 0; c < 3; ++c)
            interna->setColumnWidth(c, 20);
        form.setGeometry(0, 0, 500, 300);
    }
};

// Gives each test a database with the settings table and the user "ana". Tests then save from one
// Formulario and look either at the rows through filas() or at the controls after a restore.
class ConfigForm : public prueba::ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        db = &abierto();
        ejecutar(*db, QString::fromUtf8(TablaConfigForm).trimmed());
        // Set again for each test because the user is a global, and some tests change it to "beto"
        // to restore as someone else.
        gUsuarioLogeado = QStringLiteral("ana");
    }

    // The stored rows in id order: "USUARIO|TIPOOBJETO|NOMBRE|PROPIEDAD|DATAFIELD=VALOR", keys trimmed.
    QStringList filas(const QString &formulario = QStringLiteral("FrmMovCaja"))
    {
        QStringList r;
        // The identity column grows with each insert, so ordering by id gives the order in which
        // the save wrote the rows.
        auto rs = db->gCnn().Execute(
            QStringLiteral("SELECT * FROM TA_CONFIG_FORM WHERE FORMULARIO = '%1' ORDER BY id")
                .arg(formulario));
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            auto t = [&](const char *c) {
                return rs->Fields(QString::fromLatin1(c)).Value().textoNoNulo().trimmed();
            };
            // VALOR is left untrimmed so that stored spaces show. All six texts go in one arg
            // call, which replaces the markers in a single pass; chained calls would replace again
            // a %1 found inside a stored value.
            r << QStringLiteral("%1|%2|%3|%4|%5=%6")
                     .arg(t("USUARIO"), t("TIPOOBJETO"), t("NOMBRE"), t("PROPIEDAD"), t("DATAFIELD"),
                          rs->Fields(QStringLiteral("VALOR")).Value().textoNoNulo());
        }
        return r;
    }

    // Points at the object that abierto() returns; the fixture does not delete it.
    DB_Dll *db = nullptr;
    DialogosDePrueba dialogos; // saving and restoring never show anything
};

// Checks the exact rows and their order. Sizes are stored in twips, 15 to the pixel: a 120 pixel
// column gives 1800, and a form at (40, 30) of 600 by 400 gives Left 600, Top 450, Width 9000 and
// Height 6000. The third grid column is stored as 0 although it is 110 pixels wide, and Txtfields
// index 0 has no row. Check boxes use their index as DATAFIELD, option buttons their own name.
TEST_F(ConfigForm, SaveWritesTheRowsOfEachKindInOrder)
{
    Formulario f;
    f.llenar();
    GuardaConfigForm(&f.form, {}, {}, true);
    EXPECT_EQ(filas(), (QStringList{
                           QStringLiteral("ana|TextBox|txtNombre|Text|Nombre=  O'Brien  "),
                           QStringLiteral("ana|TextBox|Txtfields|Text|Cuenta=1.1.01"),
                           QStringLiteral("ana|CheckBox|chkOpcion|Value|0=1"),
                           QStringLiteral("ana|CheckBox|chkOpcion|Value|1=0"),
                           QStringLiteral("ana|OptionButton|optA|Value|optA=Falso"),
                           QStringLiteral("ana|OptionButton|optB|Value|optB=Verdadero"),
                           QStringLiteral("ana|ComboBox|cboCaja|ListIndex|Caja=2"),
                           QStringLiteral("ana|ComboBox|CboPlantilla|ListIndex|Plantilla=2"),
                           QStringLiteral("ana|ListBox|lstCuentas|List|Cuentas=Caja"),
                           QStringLiteral("ana|ListBox|lstCuentas|Selected|Cuentas=Falso"),
                           QStringLiteral("ana|ListBox|lstCuentas|List|Cuentas=Banco"),
                           QStringLiteral("ana|ListBox|lstCuentas|Selected|Cuentas=Verdadero"),
                           QStringLiteral("ana|ListView|lvwMovimientos|ColWidth|Fecha=1800"),
                           QStringLiteral("ana|ListView|lvwMovimientos|ColWidth|Importe=1200"),
                           QStringLiteral("ana|ListView|lvwMovimientos|ColPosition|Fecha=1"),
                           QStringLiteral("ana|ListView|lvwMovimientos|ColPosition|Importe=2"),
                           QStringLiteral("ana|KDDBGRID|KDGrilla|PageSize|=50"),
                           QStringLiteral("ana|KDDBGRID|KDGrilla|CamposSel|=Fecha,Importe"),
                           QStringLiteral("ana|KDDBGRID|KDGrilla|ColWidth|=1050"),
                           QStringLiteral("ana|KDDBGRID|KDGrilla|ColWidth|=1350"),
                           QStringLiteral("ana|KDDBGRID|KDGrilla|ColWidth|=0"),
                           QStringLiteral("ana|FrmMovCaja|FrmMovCaja|Top|=450"),
                           QStringLiteral("ana|FrmMovCaja|FrmMovCaja|Left|=600"),
                           QStringLiteral("ana|FrmMovCaja|FrmMovCaja|Width|=9000"),
                           QStringLiteral("ana|FrmMovCaja|FrmMovCaja|Height|=6000"),
                       }));
    // Saving again replaces the rows; without the lists flag the list box has none.
    GuardaConfigForm(&f.form, {}, {});
    // The first save wrote 25 rows; without the four of the list box 21 remain. Had the second
    // save added to the first, there would be 46.
    EXPECT_EQ(filas().size(), 21);
}

// Saves, overwrites the controls with vaciar() and restores, so each value checked must come from
// the table or be one that the restore leaves alone.
TEST_F(ConfigForm, RestorePutsTheLayoutBack)
{
    Formulario f;
    f.llenar();
    GuardaConfigForm(&f.form, {}, {});
    f.vaciar();
    RecuperaConfigForm(&f.form, {}, {});
    // Stored with its outer spaces, restored without them.
    EXPECT_EQ(f.nombre->text(), QStringLiteral("O'Brien"));
    EXPECT_EQ(f.codigo->text(), QStringLiteral("otro")); // never stored
    EXPECT_EQ(f.txt1->text(), QStringLiteral("1.1.01"));
    EXPECT_TRUE(f.chk0->isChecked());
    EXPECT_FALSE(f.chk1->isChecked());
    EXPECT_TRUE(f.optB->isChecked());
    EXPECT_EQ(f.combo->currentIndex(), 2);
    // Its row holds 2, yet the restore leaves the 0 that vaciar() set.
    EXPECT_EQ(f.plantilla->currentIndex(), 0);
    EXPECT_EQ(f.vista->header()->sectionSize(0), 120);
    EXPECT_EQ(f.grilla->property("PageSize").toString(), QStringLiteral("50"));
    EXPECT_EQ(f.grilla->property("CamposSel").toString(), QStringLiteral("Fecha,Importe"));
    EXPECT_EQ(f.interna->columnWidth(0), 70);
    EXPECT_EQ(f.interna->columnWidth(1), 90);
    // The width was stored as 0, so the column comes back with no width instead of its 110 pixels.
    EXPECT_EQ(f.interna->columnWidth(2), 0);
    EXPECT_EQ(f.form.geometry(), QRect(40, 30, 600, 400));

    // Another user has no layout of this form.
    gUsuarioLogeado = QStringLiteral("beto");
    // Clears the form again; otherwise the values restored for "ana" would still be there and hide
    // a restore that ignores the user.
    f.vaciar();
    RecuperaConfigForm(&f.form, {}, {});
    EXPECT_EQ(f.nombre->text(), QStringLiteral("otro"));
    EXPECT_EQ(f.combo->currentIndex(), 1);
}

// The third argument limits a save or a restore to the control of that name, compared without
// regard to case. A filtered save leaves the rows of the other controls and of the form as they
// were; a filtered restore still applies the form's position and size.
TEST_F(ConfigForm, FilteredSaveReplacesOneControlAndFilteredRestoreStillPlacesTheForm)
{
    Formulario f;
    f.llenar();
    GuardaConfigForm(&f.form, {}, {});
    f.nombre->setText(QStringLiteral("Nuevo"));
    f.combo->setCurrentIndex(1);
    f.form.setGeometry(10, 10, 700, 500);
    GuardaConfigForm(&f.form, {}, QStringLiteral("TXTNOMBRE"));
    const QStringList r = filas();
    // One row deleted and one inserted, so the count stays at 21.
    EXPECT_EQ(r.size(), 21);
    EXPECT_TRUE(r.contains(QStringLiteral("ana|TextBox|txtNombre|Text|Nombre=Nuevo")));
    EXPECT_TRUE(r.contains(QStringLiteral("ana|ComboBox|cboCaja|ListIndex|Caja=2")));
    // The form was at 10 when saved, which would be 150; the 600 of the first save shows that a
    // filtered save does not write the form rows.
    EXPECT_TRUE(r.contains(QStringLiteral("ana|FrmMovCaja|FrmMovCaja|Left|=600")));

    f.vaciar();
    // 100 pixels are 1500 twips.
    f.form.setGeometry(0, 0, 100, 100); // narrower than 3500 twips
    RecuperaConfigForm(&f.form, {}, QStringLiteral("txtNombre"));
    EXPECT_EQ(f.nombre->text(), QStringLiteral("Nuevo"));
    EXPECT_EQ(f.combo->currentIndex(), 1);
    EXPECT_EQ(f.form.geometry(), QRect(40, 30, 600, 400));

    // A fixed border keeps its size but is widened to the minimum.
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIG_FORM WHERE PROPIEDAD = 'Width'"));
    f.form.setProperty("BorderStyle", 1);
    f.form.setGeometry(0, 0, 100, 100);
    // No control has this name, so just the form is placed. Left and Top still have rows and give
    // (40, 30). The Height row of 6000 is still there too but is not applied: both sides end at
    // 3500 / 15 = 233.
    RecuperaConfigForm(&f.form, {}, QStringLiteral("nadie"));
    EXPECT_EQ(f.form.geometry(), QRect(40, 30, 233, 233)); // 3500 twips
}

// The suffix is added to the form name in FORMULARIO and the rows carry an empty user, so a layout
// saved by "ana" is found by "beto". The form keeps the geometry that vaciar() gave it.
TEST_F(ConfigForm, SharedLayoutWithAtSuffix)
{
    Formulario f;
    f.llenar();
    GuardaConfigForm(&f.form, QStringLiteral("@"), {});
    const QStringList r = filas(QStringLiteral("FrmMovCaja@"));
    ASSERT_FALSE(r.isEmpty());
    EXPECT_TRUE(r.first().startsWith(u'|'));                        // empty user
    // Height is the last row that a full save writes, so looking at the last row is enough.
    EXPECT_FALSE(r.constLast().contains(QStringLiteral("Height"))); // no form rows with a suffix
    gUsuarioLogeado = QStringLiteral("beto");
    f.vaciar();
    RecuperaConfigForm(&f.form, QStringLiteral("@"), {});
    EXPECT_EQ(f.nombre->text(), QStringLiteral("O'Brien"));
    EXPECT_EQ(f.form.geometry(), QRect(0, 0, 500, 300));
}

// A save deletes the old rows before inserting the new ones, so a refused insert must undo both.
// The row of txtNombre goes in first, then the check on VALOR refuses the one of txt1, and the
// earlier rows have to be back unchanged.
TEST_F(ConfigForm, AFailedSaveKeepsTheLayoutStoredBefore)
{
    Formulario f;
    f.llenar();
    GuardaConfigForm(&f.form, {}, {});
    const QStringList antes = filas();
    f.nombre->setText(QStringLiteral("cambiado"));
    f.txt1->setText(QStringLiteral("FALLA")); // the table refuses this row, after the delete and an insert
    GuardaConfigForm(&f.form, {}, {});
    EXPECT_EQ(filas(), antes);
    // A transaction left open by the failed save would show here as a level above 0.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

} // namespace

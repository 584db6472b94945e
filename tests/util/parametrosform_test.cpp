// Form parameter files: saving and restoring controls and the form's place.
#include "platform/ui/tozijix2_ui.h"
#include "util/parametrosform.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>

using namespace ModGlobal;

namespace {

// Holds a form with each kind of control under test, plus a label that is not saved. The parameter
// files are written to a temporary folder set as the global work folder, which TearDown resets.
class ParametrosForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ToziJix2::FijarCarpetaTrabajo(dir.path());
        // The object name, plus an optional suffix, gives the file name: FrmSerie.PRM here.
        form.setObjectName(QStringLiteral("FrmSerie"));
        // The order of creation matters: the save test finds the records by position, 0 for this
        // control up to 7 for largo. A control added in between shifts them.
        nombre = agregar<QLineEdit>("txtNombre");
        check = agregar<QCheckBox>("chkGris");
        check->setTristate(true);
        si = agregar<QRadioButton>("optSi");
        no = agregar<QRadioButton>("optNo");
        combo = agregar<QComboBox>("cboPuerto");
        combo->addItems({QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3")});
        campo0 = agregar<QLineEdit>("txtCampo");
        // Both fields have the same object name; the index is appended to form the key, giving
        // txtCampo0 and txtCampo1.
        ToziJix2::FijaIndiceDeControl(campo0, 0);
        campo1 = agregar<QLineEdit>("txtCampo");
        ToziJix2::FijaIndiceDeControl(campo1, 1);
        // The name has 32 characters and a key holds 25, so the saved key no longer matches the
        // control when the file is read.
        largo = agregar<QLineEdit>("txtNombreMuchoMasLargoQueLaClave");
        agregar<QLabel>("lblTitulo");
        form.setGeometry(30, 20, 300, 200);
    }
    void TearDown() override { ToziJix2::FijarCarpetaTrabajo({}); }

    template <typename T> T *agregar(const char *n)
    {
        // The form is the parent and deletes the control, so the plain pointers in the fixture
        // need no cleanup.
        auto *w = new T(&form);
        w->setObjectName(QString::fromLatin1(n));
        return w;
    }
    void llenar()
    {
        // The outer blanks do not survive a save and restore, and the accented letter tests the
        // encoding.
        nombre->setText(QStringLiteral("  Juan Pérez  "));
        check->setCheckState(Qt::PartiallyChecked);
        no->setChecked(true);
        combo->setCurrentIndex(2);
        campo0->setText(QStringLiteral("cero"));
        campo1->setText(QStringLiteral("uno"));
        largo->setText(QStringLiteral("largo"));
    }
    void vaciar()
    {
        // Sets each control to something other than what llenar gives it, so a value that was not
        // restored is noticed.
        for (QLineEdit *t : {nombre, campo0, campo1, largo})
            t->setText(QStringLiteral("otro"));
        check->setCheckState(Qt::Unchecked);
        // Radio buttons with the same parent exclude each other, so this also clears no.
        si->setChecked(true);
        combo->setCurrentIndex(0);
    }
    QByteArray archivo() const
    {
        QFile f(dir.filePath(QStringLiteral("FrmSerie.PRM")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QWidget form;
    QLineEdit *nombre, *campo0, *campo1, *largo;
    QCheckBox *check;
    QRadioButton *si, *no;
    QComboBox *combo;
};

TEST_F(ParametrosForm, SaveWritesOneRecordPerEntryControlAndTheFormsPlace)
{
    llenar();
    GuardaParametrosForm(&form, {});
    const QByteArray b = archivo();
    ASSERT_EQ(b.size(), 12 * 281); // 8 controls and the 4 form records; the label has none
    // Records have a fixed length of 281 bytes: the key in the first 25, the value in the next
    // 254, and 2 more that are not checked here.
    auto registro = [&](int i) { return b.mid(i * 281, 281); };
    EXPECT_EQ(registro(0).left(25).trimmed(), QByteArray("txtNombre"));
    // The accented letter is the single byte E9; a two-byte encoding would make the fixed widths
    // depend on the text.
    EXPECT_EQ(registro(0).mid(25, 254).trimmed(), QByteArray("Juan P\xE9rez"));
    // The partly checked state is stored as 2, although Qt's own number for it is 1.
    EXPECT_EQ(registro(1).mid(25, 254).trimmed(), QByteArray("2"));
    EXPECT_EQ(registro(2).mid(25, 254).trimmed(), QByteArray("Falso"));
    EXPECT_EQ(registro(3).mid(25, 254).trimmed(), QByteArray("Verdadero"));
    // The combo is saved by the position of its entry, not by its text: 2 stands for COM3.
    EXPECT_EQ(registro(4).mid(25, 254).trimmed(), QByteArray("2"));
    EXPECT_EQ(registro(5).left(25).trimmed(), QByteArray("txtCampo0"));
    EXPECT_EQ(registro(6).left(25).trimmed(), QByteArray("txtCampo1"));
    // Not trimmed, because the cut name fills the whole key.
    EXPECT_EQ(registro(7).left(25), QByteArray("txtNombreMuchoMasLargoQue"));
    EXPECT_EQ(registro(8).left(25).trimmed(), QByteArray("Top"));
    // The place is stored at 15 units per pixel: top 20 gives 300, left 30 gives 450, width 300
    // gives 4500 and height 200 gives 3000.
    EXPECT_EQ(registro(8).mid(25, 254).trimmed(), QByteArray("300"));
    EXPECT_EQ(registro(9).mid(25, 254).trimmed(), QByteArray("450"));
    EXPECT_EQ(registro(10).mid(25, 254).trimmed(), QByteArray("4500"));
    EXPECT_EQ(registro(11).left(25).trimmed(), QByteArray("Height"));
    EXPECT_EQ(registro(11).mid(25, 254).trimmed(), QByteArray("3000"));

    // With a suffix: no form records, and another file.
    GuardaParametrosForm(&form, QStringLiteral("_2"));
    QFile otro(dir.filePath(QStringLiteral("FrmSerie_2.PRM")));
    EXPECT_EQ(otro.size(), 8 * 281);
}

TEST_F(ParametrosForm, RestoreBringsBackControlsAndPlace)
{
    llenar();
    GuardaParametrosForm(&form, {});
    vaciar();
    // Moves the form away first, so that the geometry check cannot pass without a restore.
    form.setGeometry(0, 0, 100, 100);
    LeeParametrosForm(&form, {}, {});
    EXPECT_EQ(nombre->text(), QStringLiteral("Juan Pérez"));
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(no->isChecked());
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(campo0->text(), QStringLiteral("cero"));
    EXPECT_EQ(campo1->text(), QStringLiteral("uno"));
    EXPECT_EQ(largo->text(), QStringLiteral("otro")); // its key was cut on saving
    EXPECT_EQ(form.geometry(), QRect(30, 20, 300, 200));

    // A filter restores one control; the place is restored all the same.
    vaciar();
    form.setGeometry(0, 0, 100, 100);
    // The filter is compared without regard to case and includes the index, so it selects the
    // second txtCampo alone.
    LeeParametrosForm(&form, {}, QStringLiteral("TXTCAMPO1"));
    EXPECT_EQ(campo1->text(), QStringLiteral("uno"));
    EXPECT_EQ(campo0->text(), QStringLiteral("otro"));
    EXPECT_EQ(nombre->text(), QStringLiteral("otro"));
    EXPECT_EQ(form.geometry(), QRect(30, 20, 300, 200));

    // A fixed dialog keeps its own size.
    form.setProperty("BorderStyle", 3);
    form.setGeometry(0, 0, 100, 100);
    LeeParametrosForm(&form, {}, {});
    EXPECT_EQ(form.geometry(), QRect(30, 20, 100, 100));
}

TEST_F(ParametrosForm, MissingFileIsCreatedEmptyAndOnlyTheScreenRulesApply)
{
    llenar();
    // Too far left and too wide: x goes from -50 to 0 and the width is limited to the screen's,
    // while y and the height already fit and stay. The expected width supposes a screen no wider
    // than 2000 pixels.
    form.setGeometry(-50, 10, 2000, 100);
    LeeParametrosForm(&form, {}, {});
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("FrmSerie.PRM"))));
    EXPECT_EQ(archivo().size(), 0);
    EXPECT_EQ(nombre->text(), QStringLiteral("  Juan Pérez  "));
    const QRect pantalla = form.screen()->geometry();
    EXPECT_EQ(form.geometry(), QRect(0, 10, pantalla.width(), 100));
}

TEST_F(ParametrosForm, LongTextIsCutAndAStoredNoneSelectionClearsTheCombo)
{
    // The value field holds 254 characters, so 46 of these 300 are lost on saving.
    nombre->setText(QString(300, u'a'));
    combo->setCurrentIndex(-1);
    GuardaParametrosForm(&form, QStringLiteral("X"));
    nombre->clear();
    // Selects an entry first, so the -1 expected below can only come from the file.
    combo->setCurrentIndex(1);
    LeeParametrosForm(&form, QStringLiteral("X"), {});
    EXPECT_EQ(nombre->text(), QString(254, u'a'));
    EXPECT_EQ(combo->currentIndex(), -1);
}

} // namespace

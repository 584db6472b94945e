// The analyses form and the templates form as the operator meets them from the viewer, on the engine
// of this run: the refusal of rows that are no reception, the kind preset by the state, "Generar"
// recording and closing, and the templates created, changed and deleted from their boxes.
#include "visor_prueba.h"

#include "platform/ini.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "util/archivos_base.h"
#include "viewer/analisis.h"
#include "viewer/frmconfiguracionanalisis.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/frmimprimiranalisis.h"
#include "viewer/ordenes_trabajo/acciones_ordenes.h"
#include "viewer/visor_filas.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <zip.h>

namespace {

using namespace Visor;

// Four branch digits, eight number digits and a letter: 0003, 00000777, C. The recorded document,
// the viewer's row and the expected file names all use this one value, so they must change
// together.
const QString RecFormAnalisis = QStringLiteral("000300000777C");
// Paths the program asked the shell to open, in order. It stands outside the fixture because the
// opener installed in SetUp captures nothing and can reach only globals; it therefore outlives
// each test and has to be cleared.
QStringList g_abiertosFormAnalisis;

// Builds the smallest Word model these tests need: a zip holding only word/document.xml, whose
// single text is the escaped mark <NOMBRE>. An ASSERT failing here leaves this function only, so
// SetUp would still go on to its next line.
void modeloWordFormAnalisis(const QString &ruta)
{
    const QByteArray doc =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body><w:p><w:r><w:t>&lt;NOMBRE&gt;</w:t></w:r></w:p></w:body></w:document>";
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    // The last argument of zip_source_buffer is 0, so libzip does not take over the buffer. It
    // reads the bytes when zip_close writes the archive, which is why doc must live until then.
    ASSERT_GE(zip_file_add(z, "word/document.xml",
                           zip_source_buffer(z, doc.constData(), zip_uint64_t(doc.size()), 0), 0),
              0);
    ASSERT_EQ(zip_close(z), 0);
}

class FormulariosAnalisis : public prueba::ConVisor {
protected:
    // Prepares a logged-in user, a loaded viewer, one reception and one template of each kind. The
    // folders and replaced hooks are set before the viewer is created, so its loading already runs
    // on them.
    void SetUp() override
    {
        ConVisor::SetUp();
        Ini::fijarCarpetaPrograma(programa.path());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        // Closing the viewer must not end the test process, so the end of the program becomes an
        // empty function; the previous one is kept for TearDown.
        m_fin = FrmFCRmPendientes::fijarFinDelPrograma([] {});
        usuario(QStringLiteral("ANA"), QString(), false, QStringLiteral("s3creta"));
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gClaveUsuario = QStringLiteral("s3creta");
        g_abiertosFormAnalisis.clear();
        // The unary plus turns the lambda into a plain function pointer. It notes the path and
        // answers true without starting any application.
        ToziJix2::fijarAbridorShell(+[](const QString &r, int) {
            g_abiertosFormAnalisis << r;
            return true;
        });
        form = std::make_unique<FrmFCRmPendientes>();
        form->Form_Load();
        prueba::Documento d;
        d.id = RecFormAnalisis;
        alta(d);
        modeloWordFormAnalisis(programa.filePath(QStringLiteral("danos.docx")));
        modeloWordFormAnalisis(programa.filePath(QStringLiteral("tec.docx")));
        // The digit in the key is the template's kind: 1 for damage, 2 for technical. The form's
        // type list uses the same positions, as the tests below check.
        ejecutar(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX) VALUES ('DATOS', "
                           "'TEMPLATE_ANALISIS_1_DANOS', 'Daños', %1)")
                .arg(v(programa.filePath(QStringLiteral("danos.docx")))));
        ejecutar(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX) VALUES ('DATOS', "
                           "'TEMPLATE_ANALISIS_2_TEC', 'Técnico', %1)")
                .arg(v(programa.filePath(QStringLiteral("tec.docx")))));
    }
    // The viewer goes first, while the hooks, the folders and the database it was loaded with are
    // still in place; the base class closes last.
    void TearDown() override
    {
        form.reset();
        ToziJix2::fijarAbridorShell(nullptr);
        FrmFCRmPendientes::fijarFinDelPrograma(std::move(m_fin));
        ModGlobal::FijarCarpetaPrograma({});
        Ini::fijarCarpetaPrograma({});
        ConVisor::TearDown();
    }
    // Leaves the viewer's list with exactly one row and makes it current, since the actions are
    // given the window and no row. Only four cells are filled; the others stay as the model
    // creates them.
    void fila(const QString &tc, const QString &id, const QString &complemento)
    {
        ModeloListView::Fila f(form->modeloLista->CantidadColumnas());
        f.celdas[size_t(ColCuenta)].texto = QStringLiteral("C001");
        f.celdas[size_t(ColTC)].texto = tc;
        f.celdas[size_t(ColNroCpte)].texto = id;
        f.celdas[size_t(ColComplemento)].texto = complemento;
        form->modeloLista->Limpiar();
        form->modeloLista->AgregarFilas({std::move(f)});
        form->ListView1->setCurrentIndex(form->modeloLista->index(0, 0));
    }
    // Texts of one column in the order shown, so a test can compare content and order at once.
    static QStringList nombres(QTreeWidget *t, int columna)
    {
        QStringList l;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            l << t->topLevelItem(i)->text(columna);
        return l;
    }

    QTemporaryDir programa;
    std::unique_ptr<FrmFCRmPendientes> form;
    AccionesOrdenes acciones;

private:
    FrmFCRmPendientes::FinDelPrograma m_fin;
};

// Each row breaks one condition: PR and OT have the wrong type, and the REC has complement "1".
// Only type REC together with complement "0" gets past the message, as the next test shows.
TEST_F(FormulariosAnalisis, OnlyAReceptionOpensTheForm)
{
    const std::pair<const char *, const char *> filas[] = {{"PR", "0"}, {"REC", "1"}, {"OT", "0"}};
    for (const auto &[tc, complemento] : filas) {
        fila(QString::fromLatin1(tc), RecFormAnalisis, QString::fromLatin1(complemento));
        // The answer is queued before the action because the box opens and closes inside that
        // call.
        dialogos->responder(vbOK);
        acciones.CmdAnalisis_Click(*form);
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(MensajeAnalisisSoloRecepcion)) << tc;
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    }
    EXPECT_TRUE(dialogos->inesperados().isEmpty());
}

// One reception goes through its states in order: no analysis, damage only, complete, then damage
// deleted. Each stage relies on what the previous one recorded, so the steps cannot be reordered.
TEST_F(FormulariosAnalisis, GenerarFollowsTheStateAndRecords)
{
    fila(QStringLiteral("REC"), RecFormAnalisis, QStringLiteral("0"));
    struct Paso {
        const char *estado;
        int posicion;
        QStringList plantillas;
    };
    // Generating in the first step is what produces the state expected by the second: damage
    // recorded, position 2 preset and only the technical template offered.
    const Paso pasos[] = {{"La REC no tiene análisis relacionados.", 1, {QStringLiteral("Daños")}},
                          {"La REC tiene análisis de daño relacionado. ", 2, {QStringLiteral("Técnico")}}};
    for (const Paso &p : pasos) {
        // Starts at a value no dialog result has here, so the check after the call also fails if
        // the form was never shown.
        int resultado = -1;
        // Runs while the form is open inside CmdAnalisis_Click, so the references to this pass's
        // locals are still valid. Windows of another type are answered with 0.
        dialogos->alMostrar([&](QWidget *w) {
            auto *f = dynamic_cast<frmImprimirAnalisis *>(w);
            if (!f)
                return 0;
            EXPECT_TRUE(f->lblEstadoRec->text().startsWith(QString::fromUtf8(p.estado)))
                << f->lblEstadoRec->text().toStdString();
            EXPECT_EQ(f->cmbTipoAnalisis->currentIndex(), p.posicion);
            EXPECT_EQ(nombres(f->lstAnalisisDisponibles, 1), p.plantillas);
            EXPECT_EQ(f->lblNroRec->text(), QStringLiteral("Nro Rec: ") + RecFormAnalisis);
            f->lstAnalisisDisponibles->setCurrentItem(f->lstAnalisisDisponibles->topLevelItem(0));
            f->cmdImprimir_Click();
            resultado = f->result();
            return f->result();
        });
        acciones.CmdAnalisis_Click(*form);
        EXPECT_EQ(resultado, int(QDialog::Accepted));
    }
    // One file opened per pass, two in total.
    EXPECT_EQ(g_abiertosFormAnalisis.size(), 2);
    EXPECT_TRUE(EstadoDeAnalisis(RecFormAnalisis).completo());
    // Complete: "Generar" disabled; both files listed; the damage one deleted from the list.
    dialogos->alMostrar([&](QWidget *w) {
        auto *f = dynamic_cast<frmImprimirAnalisis *>(w);
        if (!f)
            return 0;
        EXPECT_FALSE(f->cmdImprimir->isEnabled());
        EXPECT_EQ(f->cmbTipoAnalisis->currentIndex(), 0);
        EXPECT_EQ(f->List1->count(), 2);
        // Row 0 is the damage analysis, the first one generated; the check on danos after closing
        // confirms which one went.
        f->List1->setCurrentRow(0);
        dialogos->responder(vbYes);
        f->CmdEliminar_Click();
        EXPECT_EQ(f->List1->count(), 1);
        EXPECT_FALSE(f->cmdImprimir->isEnabled());
        f->cmdCerrar_Click();
        return f->result();
    });
    acciones.CmdAnalisis_Click(*form);
    EXPECT_EQ(IdsDeAnalisis(RecFormAnalisis).danos, 0);
    // The reprint of the technical analysis generates its file again; the damage one is not recorded.
    g_abiertosFormAnalisis.clear();
    // Index 0 reprints the damage analysis and index 1 the technical one. The list was emptied
    // just before, so what it holds comes from these calls alone. The expected name is "T" plus
    // the identifier: T000300000777C.docx.
    acciones.cmdReimprimeAnalisis_Click(*form, 0);
    EXPECT_TRUE(g_abiertosFormAnalisis.isEmpty());
    acciones.cmdReimprimeAnalisis_Click(*form, 1);
    EXPECT_EQ(g_abiertosFormAnalisis,
              QStringList{CarpetaRec() + QStringLiteral("T") + RecFormAnalisis + QStringLiteral(".docx")});
    EXPECT_TRUE(dialogos->inesperados().isEmpty());
}

// All the steps run in one open form, and each uses the list and selection left by the one before.
TEST_F(FormulariosAnalisis, TemplatesFromTheirBoxes)
{
    dialogos->alMostrar([&](QWidget *w) {
        auto *f = dynamic_cast<frmConfiguracionAnalisis *>(w);
        if (!f)
            return 0;
        EXPECT_EQ(nombres(f->lstTemplates, 3), (QStringList{QStringLiteral("Daño"), QStringLiteral("Tec.")}));
        // Nothing is selected yet, so saving creates a template. It becomes the third row, index
        // 2, which is selected further down.
        f->txtNombre->setText(QStringLiteral("Informe taller"));
        f->txtRuta->setText(QStringLiteral("/srv/modelos/informe.docx"));
        f->cmdGrabar_Click();
        EXPECT_EQ(f->lblEstado->text(), QStringLiteral("Finalizado"));
        EXPECT_TRUE(f->txtNombre->text().isEmpty());
        EXPECT_EQ(nombres(f->lstTemplates, 1).last(), QStringLiteral("Informe taller"));
        f->lstTemplates_ItemClick(2);
        EXPECT_TRUE(f->cmdEliminar->isEnabled());
        EXPECT_TRUE(f->optTipoAnalisis[0]->isChecked());
        // With a row selected, saving changes that template instead of adding another: its kind
        // goes from damage to technical.
        f->optTipoAnalisis[1]->setChecked(true);
        f->cmdGrabar_Click();
        EXPECT_EQ(nombres(f->lstTemplates, 3).last(), QStringLiteral("Tec."));
        // A program is no template.
        f->txtNombre->setText(QStringLiteral("Malo"));
        f->txtRuta->setText(QStringLiteral("/usr/bin/sh"));
        dialogos->responder(vbOK);
        f->cmdGrabar_Click();
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Solo puede usar como modelo")));
        // The refused path is still in the box, and opening it must not reach the shell either.
        f->CmdAbrir_Click();
        EXPECT_TRUE(g_abiertosFormAnalisis.isEmpty());
        // Row 0 is "Daños"; deleting it leaves two of three templates. The deletion also drops the
        // selection, so the second attempt asks for one.
        f->lstTemplates_ItemClick(0);
        dialogos->responder(vbYes);
        f->cmdEliminar_Click();
        EXPECT_EQ(f->lstTemplates->topLevelItemCount(), 2);
        dialogos->responder(vbOK);
        f->cmdEliminar_Click();
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe seleccionar un análisis!"));
        EXPECT_FALSE(nombres(f->ListView1, 0).isEmpty());
        return 0;
    });
    acciones.cmdAdministrarAnalisis_Click(*form);
    const auto r =
        filas(QStringLiteral("SELECT CLAVE FROM TA_CONFIGURACION WHERE CLAVE LIKE 'TEMPLATE%' ORDER BY ID"));
    ASSERT_EQ(r.size(), 2);
    // The key was rebuilt when the kind changed: option index 1 gives the digit 2, and the space
    // in "Informe taller" becomes an underscore. Ordered by ID, it comes after the remaining
    // seeded template.
    EXPECT_EQ(r[1][QStringLiteral("CLAVE")].textoNoNulo(),
              QStringLiteral("TEMPLATE_ANALISIS_2_Informe_taller"));
    EXPECT_TRUE(dialogos->inesperados().isEmpty());
}

} // namespace

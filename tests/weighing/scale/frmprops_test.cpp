// The scale settings dialog's window: the keys (Esc, F2, F5, Enter, the right button), the change of
// user that makes an administrator's OK, and the file its opener names.
#include "weighing/scale/frmprops.h"

#include "db/db_dll.h"
#include "lookup/formularios_consulta.h"
#include "platform/ini.h"
#include "platform/secretos/secretos.h"
#include "startup/ajustes_prueba.h"
#include "startup/frm_loginv.h"
#include "weighing/scale/ajustes_balanza.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Test double for the family lookup list. It opens no window: showing it raises a counter and at
// once returns the code VQ, so a test learns both that a lookup was opened and which code should
// land in the field. FrmPropsTest installs it through the list factory and puts the earlier
// factory back afterwards.
class ListaFamilias : public FormularioConsultaLista {
public:
    explicit ListaFamilias(int &abiertas) : m_abiertas(abiertas) {}
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        ++m_abiertas;
        ValorDevuelto = Valor(QStringLiteral("VQ"));
    }

private:
    // Refers to the fixture's counter, because the lookup receives the list as a unique_ptr and
    // the count has to outlive it.
    int &m_abiertas;
};

class FrmPropsTest : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the insert below needs its database.
        ConAjustes::SetUp();
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('VQ', 'Vaquillona')"));
        // Start as an administrator, because loading the dialog as anyone else raises a message
        // that would need an answer.
        db->gEsAdmin = true;
        anterior =
            VentanasConsulta::fijarFabricaLista([this] { return std::make_unique<ListaFamilias>(abiertas); });
    }
    void TearDown() override
    {
        // The installed factory captures this fixture, so it must be gone before the fixture is;
        // left in place, a later lookup would call into a destroyed object.
        VentanasConsulta::fijarFabricaLista(anterior);
        ConAjustes::TearDown();
    }
    // Reads a key straight from the file. The default "<falta>" tells a key that was never written
    // from one stored empty.
    QString guardada(const QString &archivo, const QString &k)
    {
        return Ini::leer(programa.filePath(archivo), Balanza::SeccionPropiedades, k,
                         QStringLiteral("<falta>"));
    }
    // The dialog shown and loaded, its window active so that its keys reach it.
    std::unique_ptr<frmProps> abrir(const QString &archivo = QString())
    {
        auto f = std::make_unique<frmProps>(nullptr, archivo);
        f->Form_Load();
        f->show();
        QApplication::setActiveWindow(f.get());
        return f;
    }
    int abiertas = 0;
    VentanasConsulta::FabricaLista anterior;
};

TEST_F(FrmPropsTest, EscCierraSinGrabarYF2GrabaElArchivoDeQuienLoAbre)
{
    auto f = abrir();
    // Change something first, so that a save made by mistake would show in the file.
    f->cboSpeed->setCurrentIndex(3);
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(guardada(Balanza::ArchivoVadoza, QStringLiteral("Settings")), QStringLiteral("<falta>"));

    f = abrir(Balanza::ArchivoFaena);
    f->cboSpeed->setCurrentIndex(3);
    f->cboPort->setCurrentIndex(4);
    // The key goes to a combo box and not to the window, so F2 has to work while a child control
    // has the focus.
    QTest::keyClick(f->cboSpeed, Qt::Key_F2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(guardada(Balanza::ArchivoFaena, QStringLiteral("Settings")), QStringLiteral("1200,N,8,1"));
    // The list counts from 0 and the ports from 1: entry 4 is stored as port 5.
    EXPECT_EQ(guardada(Balanza::ArchivoFaena, QStringLiteral("CommPort")), QStringLiteral("5"));
    EXPECT_EQ(guardada(Balanza::ArchivoVadoza, QStringLiteral("Settings")), QStringLiteral("<falta>"));
}

TEST_F(FrmPropsTest, ConsultarEnUnaFamiliaLlenaYAvanzaEnUnaToleranciaSoloValida)
{
    auto f = abrir();
    // Fields 0 to 5 hold family codes and those from 6 on tolerances; a family and its tolerance
    // are six apart, so field 1 goes with field 7.
    QLineEdit *familia = f->txtfields[1];
    familia->setFocus();
    QTest::keyClick(familia, Qt::Key_F5);
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(familia->text(), QStringLiteral("VQ"));
    EXPECT_EQ(f->lblDesc[1]->text(), QStringLiteral("Vaquillona"));
    EXPECT_NE(QApplication::focusWidget(), familia); // moved on

    // The right button on another family field.
    QTest::mouseClick(f->txtfields[4], Qt::RightButton);
    EXPECT_EQ(abiertas, 2);
    EXPECT_EQ(f->txtfields[4]->text(), QStringLiteral("VQ"));

    // A tolerance field: Consultar stays enabled and only checks the field, as Enter does.
    QLineEdit *tolerancia = f->txtfields[7];
    tolerancia->setFocus();
    EXPECT_TRUE(f->CmdConsultar->isEnabled());
    tolerancia->setText(QStringLiteral("abc"));
    DialogosDePrueba dialogos;
    // The answer is queued before the key is pressed, because the message appears and is answered
    // inside that key press.
    dialogos->responder(vbOK);
    QTest::keyClick(tolerancia, Qt::Key_F5);
    EXPECT_EQ(abiertas, 2);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe ingresar un valor numérico"));
    EXPECT_EQ(QApplication::focusWidget(), tolerancia);
    tolerancia->setText(QStringLiteral("4"));
    QTest::keyClick(tolerancia, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), tolerancia);

    // A code that does not exist keeps the focus.
    familia->setFocus();
    familia->setText(QStringLiteral("ZZ"));
    dialogos->responder(vbOK);
    QTest::keyClick(familia, Qt::Key_Return);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Codigo Inexistente!"));
    EXPECT_EQ(QApplication::focusWidget(), familia);
}

TEST_F(FrmPropsTest, ElCambioDeUsuarioAUnAdministradorGrabaTodo)
{
    // The stored hash is of the password in upper case while the login below types it in lower
    // case, so the login succeeds only if the case typed does not matter.
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, PassWord, Administrador, ESGRUPO) "
                            "VALUES ('BETO', 'HB316LK', %1, 1, 0)")
                 .arg(DB_Dll::SQLValue(Secretos::hashClave(QStringLiteral("CLAVE")))));
    db->gEsAdmin = false;
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK); // "Estos cambios solo puede ser realizado ..."
    auto f = abrir();
    f->TxtCanasto->setText(QStringLiteral("300"));
    // The hook plays the user of the login window: it picks the name, types the password, accepts,
    // and passes the window's own result back to the code that opened it.
    dialogos->alMostrar([](QWidget *w) {
        auto *login = qobject_cast<Frm_LoginV *>(w);
        const QList<QListWidgetItem *> beto =
            login->LstUsuarios->findItems(QStringLiteral("BETO"), Qt::MatchExactly);
        if (!beto.isEmpty())
            login->LstUsuarios->setCurrentItem(beto.first());
        login->txtContrasenia->setText(QStringLiteral("clave"));
        login->CmdAceptar_Click();
        return login->result();
    });
    f->lblusuario_Click();
    EXPECT_TRUE(db->gEsAdmin);
    // This is the dialog loaded while the user was still an operator. OK has to look at the user
    // of this moment, and the basket weight typed before the change must still be there to be
    // stored.
    f->cmdOK_Click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(guardada(Balanza::ArchivoVadoza, QStringLiteral("PESOCANASTO")), QStringLiteral("300"));
}

} // namespace

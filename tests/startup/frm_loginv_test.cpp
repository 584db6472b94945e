// The change-of-user form: the users offered, the password check and what an accepted user changes.
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/secretos/secretos.h"
#include "startup/arranque.h"
#include "startup/cambio_usuario.h"
#include "startup/frm_loginv.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ModGlobal;

namespace {

class FrmLoginV : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        usuario(QStringLiteral("BETO"), QStringLiteral("clave"), QStringLiteral("'   3'"), true);
        usuario(QStringLiteral("ANA"), QStringLiteral("Otra=1"), QStringLiteral("NULL"), false);
        usuario(QStringLiteral("GRUPO VENTAS"), QString(), QStringLiteral("NULL"), false,
                QStringLiteral("HB316LK"), 1);
        usuario(QStringLiteral("CARLOS"), QStringLiteral("x"), QStringLiteral("'   9'"), false,
                QStringLiteral("KAVLOD"));
        gUsuarioLogeado = QStringLiteral("ANTES");
        gCaja = QStringLiteral("1");
        gClaveUsuario = QStringLiteral("vieja");
        db->gEsAdmin = false;
    }
    void usuario(const QString &nombre, const QString &clave, const QString &cajaSql, bool admin,
                 const QString &sistema = QStringLiteral("HB316LK"), int grupo = 0)
    {
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, PassWord, Administrador, ESGRUPO, IdCaja) "
                     "VALUES (%1, %2, %3, %4, %5, %6)")
                     .arg(DB_Dll::SQLValue(nombre), DB_Dll::SQLValue(sistema),
                          clave.isEmpty() ? QStringLiteral("NULL")
                                          : DB_Dll::SQLValue(Secretos::hashClave(clave.toUpper())),
                          admin ? QStringLiteral("1") : QStringLiteral("0"), QString::number(grupo),
                          cajaSql));
    }
    // Shows the form; accion plays the operator on it.
    void mostrar(const std::function<void(Frm_LoginV &)> &accion)
    {
        dialogos->alMostrar([&](QWidget *w) {
            auto *f = qobject_cast<Frm_LoginV *>(w);
            accion(*f);
            return f->result();
        });
        MostrarFrm_LoginV();
    }
    QStringList lista(const Frm_LoginV &f)
    {
        QStringList r;
        for (int i = 0; i < f.LstUsuarios->count(); ++i)
            r << f.LstUsuarios->item(i)->text();
        return r;
    }

    DialogosDePrueba dialogos;
};

TEST_F(FrmLoginV, ClaveIncorrectaDejaElFormularioComoEstaba)
{
    mostrar([&](Frm_LoginV &f) {
        EXPECT_EQ(lista(f), (QStringList{QStringLiteral("ANA"), QStringLiteral("BETO")}))
            << "groups and other systems out";
        EXPECT_EQ(f.LstUsuarios->currentRow(), 0);
        EXPECT_EQ(f.txtContrasenia->echoMode(), QLineEdit::Password);
        f.LstUsuarios->setCurrentRow(1);
        f.txtContrasenia->setText(QStringLiteral("mala"));
        dialogos->responder(vbOK);
        f.CmdAceptar->click();
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Clave Incorrecta"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atención"));
        EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
        EXPECT_EQ(f.result(), 0) << "still open";
        EXPECT_EQ(f.LstUsuarios->currentRow(), 1);
        EXPECT_EQ(f.txtContrasenia->text(), QStringLiteral("mala"));
        f.CmdCancelar->click();
    });
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("ANTES"));
    EXPECT_EQ(gCaja, QStringLiteral("1"));
    EXPECT_EQ(gClaveUsuario, QStringLiteral("vieja"));
}

TEST_F(FrmLoginV, CadaClaveIncorrectaSeRegistraYLaTerceraCierraElPrograma)
{
    EXPECT_THROW(mostrar([&](Frm_LoginV &f) {
                     f.LstUsuarios->setCurrentRow(1);
                     for (const char *clave : {"a", "b"}) {
                         f.txtContrasenia->setText(QString::fromLatin1(clave));
                         dialogos->responder(vbOK);
                         f.CmdAceptar->click();
                         EXPECT_EQ(f.result(), 0) << "still open after " << clave;
                     }
                     f.txtContrasenia->setText(QStringLiteral("c"));
                     dialogos->responder(vbOK);
                     dialogos->responder(vbOK);
                     f.CmdAceptar_Click();
                 }),
                 prueba::FinDelPrograma);
    EXPECT_EQ(terminaciones, 1);
    const QList<DialogoVisto> vistos = dialogos->vistos();
    ASSERT_EQ(vistos.size(), 5); // the form and four boxes
    EXPECT_EQ(vistos[3].texto, QStringLiteral("Clave Incorrecta"));
    EXPECT_EQ(vistos[4].texto, QStringLiteral("Demasiados intentos para iniciar sesión!\r\n"
                                              "Comuniquese con el administrador de sistemas"));
    EXPECT_EQ(vistos[4].titulo, QStringLiteral("Atencion!"));
    EXPECT_EQ(vistos[4].icono, vbCritical);
    const auto acciones = filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES"));
    ASSERT_EQ(acciones.size(), 3);
    for (const auto &a : acciones) {
        EXPECT_EQ(a[QStringLiteral("SYSTEMUSER")].texto(),
                  QStringLiteral("Intento de inicio de sesion fallido"));
        EXPECT_EQ(a[QStringLiteral("TIPO_ACCION")].texto().trimmed(), QStringLiteral("A"));
    }
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("ANTES"));
}

TEST_F(FrmLoginV, ElUsuarioAceptadoTomaLaSesionConSuCaja)
{
    struct Caso {
        int fila;
        const char *clave;
        const char *usuario;
        const char *caja;
        bool admin;
    };
    // The password in another letter case is accepted; a user without a cash desk gets the empty
    // code in its fixed width.
    for (const Caso &c : {Caso{1, "CLAVE", "BETO", "   3", true}, Caso{0, "otra=1", "ANA", "    ", false}}) {
        SCOPED_TRACE(c.usuario);
        mostrar([&](Frm_LoginV &f) {
            f.LstUsuarios->setCurrentRow(c.fila);
            f.txtContrasenia->setText(QString::fromLatin1(c.clave));
            QTest::keyClick(f.txtContrasenia, Qt::Key_Return);
            EXPECT_EQ(f.result(), int(QDialog::Accepted));
        });
        EXPECT_EQ(gUsuarioLogeado, QString::fromLatin1(c.usuario));
        EXPECT_EQ(gCaja, QString::fromLatin1(c.caja));
        EXPECT_EQ(gClaveUsuario, QString::fromLatin1(c.clave))
            << "the suite's programs get the new user's password";
        EXPECT_EQ(gUsuarioAdministrador, c.admin);
        EXPECT_EQ(db->gEsAdmin, c.admin);
    }
}

// A name the table lacks (or of another system) takes the hashing work of a known one.
TEST_F(FrmLoginV, CadaComprobacionHaceElTrabajoDeUnHash)
{
    for (const char *nombre : {"NADIE", "CARLOS", "BETO"}) {
        const std::uint64_t antes = Secretos::hashesCalculados();
        EXPECT_FALSE(
            CambioUsuario::comprobar(QString::fromLatin1(nombre), QStringLiteral("mala")).has_value());
        EXPECT_EQ(Secretos::hashesCalculados() - antes, 1u) << nombre;
    }
}

TEST_F(FrmLoginV, SinUsuariosNoHayAQuienElegir)
{
    ejecutar(*db, QStringLiteral("DELETE FROM TA_USUARIOS WHERE ESGRUPO = 0"));
    mostrar([&](Frm_LoginV &f) {
        EXPECT_EQ(f.LstUsuarios->count(), 0);
        dialogos->responder(vbOK);
        f.CmdAceptar->click();
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("No ha seleccionado un Usuario"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Contraseñas"));
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(f.result(), 0) << "Esc does not close it";
        f.CmdCancelar->click();
    });
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("ANTES"));
}

} // namespace

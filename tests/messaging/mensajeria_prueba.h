/*
 * Points the process-wide settings that the messaging code reads at places each test owns. The
 * base fixture sets up the database first. The settings reader is then replaced, and the program
 * folder, the work folder and both key files move into three temporary folders. The helpers then
 * fill that world: configuration and user rows go in through one SQL wrapper, and the INI pair
 * reads and writes one section of one file. TearDown undoes the redirections before the base
 * fixture closes.
 */
#pragma once
// Fixture of the messaging tests: the company schema, the settings read from it, the INI files and
// the key files in folders of the test, a fixed clock, and the helpers that write settings and users.

#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"
#include "util/archivos_base.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace prueba {

class ConMensajeria : public ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The value handed back is kept because TearDown installs it again; without it the next
        // fixture would inherit this test's reader.
        m_lector = Ajustes::instalar({});
        ModGlobal::InstalaLectorAjustes();
        // A fatal failure here leaves SetUp at once, so no path is set from an invalid folder; the
        // test body is then skipped, but TearDown still runs.
        ASSERT_TRUE(programa.isValid() && trabajo.isValid() && claves.isValid());
        Ini::fijarCarpetaPrograma(programa.path());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        ToziJix2::FijarCarpetaTrabajo(trabajo.path());
        Secretos::fijarArchivoClave(QDir(claves.path()).filePath(QStringLiteral("clave.key")));
        Secretos::fijarArchivoClaveInstalacion(
            QDir(claves.path()).filePath(QStringLiteral("instalacion.key")));
        // Must follow the two key paths above, since cifrada() encrypts in the installation scope
        // and needs this key.
        Secretos::crearClaveInstalacion();
        Reloj::usarFalso(QDateTime(QDate(2025, 3, 5), QTime(14, 25, 7)));
    }
    void TearDown() override
    {
        Reloj::usarReal();
        Ini::fijarCarpetaPrograma(QString());
        ModGlobal::FijarCarpetaPrograma(QString());
        ToziJix2::FijarCarpetaTrabajo(QString());
        Secretos::fijarArchivoClave(QString());
        Secretos::fijarArchivoClaveInstalacion(QString());
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        // A database error becomes a non-fatal failure naming the statement, so the test goes on
        // and may report more.
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    void ajuste(const QString &clave, const QString &valor)
    {
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(clave), Valor(valor)});
    }
    // A row of ta_usuarios: server, user, password, other server, From.
    void usuario(const QString &nombre, const QStringList &correo)
    {
        // The name binds to the first placeholder and the list to the other five in column order,
        // so `correo` needs exactly five entries, blanks included.
        QList<Valor> v{Valor(nombre)};
        for (const QString &c : correo)
            v << Valor(c);
        sql(QStringLiteral(
                "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, eMail_Server, email_usuario, "
                "email_Password, email_ServerOtro, email_de) VALUES (?, 'GESTION', ?, ?, ?, ?, ?)"),
            v);
    }
    QString cifrada(const QString &clave) { return Secretos::cifrar(clave, Secretos::Ambito::Instalacion); }
    QString hb316(const char *clave)
    {
        return Ini::leer(QDir(programa.path()).filePath(QStringLiteral("HB316lk.INI")),
                         QStringLiteral("Instalacion"), QString::fromLatin1(clave), QString(), 255);
    }
    void fijarHb316(const char *clave, const QString &valor)
    {
        gDLL_Inis().GuardarIni(QStringLiteral("HB316lk.INI"), QStringLiteral("Instalacion"),
                               QString::fromLatin1(clave), valor);
    }

    QTemporaryDir programa, trabajo, claves;

private:
    Ajustes::Lector m_lector;
};

} // namespace prueba

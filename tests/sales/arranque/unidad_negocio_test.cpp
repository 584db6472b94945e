// The change of business unit, cash desk and point of sale: the three lists for a central
// administrator and for another user, the points of sale of the type's books, the electronic ones,
// and what accepting leaves in gCaja and gUnidadNegocio; on the engine of this run.
#include "sales/arranque/unidad_negocio.h"

#include "db/modglobal_sesion.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using Ventas::DialogoUnegocio;

// Fills units, desks, users and number books with rows that differ in one detail each, then lets
// every test load the dialog as one user and compare its three lists.
class UnidadNegocioConBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // Codes are right-aligned to four characters, but one desk and one book hold a bare '2',
        // which must still match unit '   2'. A NULL unit means shared by all units, as desk 9 and
        // the book with point 5. The books with a NULL point or point 0 must offer nothing.
        for (
            const char *sql : {
                "INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, PDV) VALUES ('   1', 'Casa Central', "
                "'0001')",
                "INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, PDV) VALUES ('   3', 'O''Higgins', "
                "NULL)",
                "INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, PDV) VALUES ('   2', 'Norte', '0009')",
                "INSERT INTO V_TA_Cajas (IdCajas, Descripcion, UNIDADNEGOCIO) VALUES ('   1', 'Caja 1', '   "
                "1')",
                "INSERT INTO V_TA_Cajas (IdCajas, Descripcion, UNIDADNEGOCIO) VALUES ('   2', 'Caja 2', '   "
                "2')",
                "INSERT INTO V_TA_Cajas (IdCajas, Descripcion, UNIDADNEGOCIO) VALUES ('   3', 'Caja 3', '2')",
                "INSERT INTO V_TA_Cajas (IdCajas, Descripcion, UNIDADNEGOCIO) VALUES ('   9', 'Comun', NULL)",
                "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ADMINCENTRAL, UNegocio, IdCaja) "
                "VALUES ('Ana O''Neil', 'HB316LK', 1, '   2', '   3')",
                "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ADMINCENTRAL, UNegocio, IdCaja) "
                "VALUES ('Beto', 'HB316LK', 0, '   2', '   3')",
                "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ADMINCENTRAL, UNegocio, IdCaja) "
                "VALUES ('Sin Caja', 'HB316LK', 0, '   1', NULL)",
                "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('FC', 1, 2, '   "
                "2')",
                "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('FC', 2, 5, "
                "NULL)",
                "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('FC', 3, 2, '2')",
                "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('FC', 4, 7, '   "
                "1')",
                "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('FC', 5, NULL, "
                "NULL)",
                "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('N''C', 1, 0, "
                "NULL)",
            })
            ConObjetoDB::ejecutar(*db, QString::fromUtf8(sql));
        // cmdSiguiente_Click writes these two globals, so their values are kept here and put back
        // in TearDown; otherwise one test would change the start of the next.
        m_caja = ModGlobal::gCaja;
        m_unidad = ModGlobal::gUnidadNegocio;
    }
    void TearDown() override
    {
        ModGlobal::gCaja = m_caja;
        ModGlobal::gUnidadNegocio = m_unidad;
        prueba::ConEsquema::TearDown();
    }

    // Loads a dialog as the program would open it. User, type and the electronic flag are set
    // before Cargar, because the lists it fills depend on them.
    DialogoUnegocio cargado(const QString &usuario, const QString &tc = QStringLiteral("FC"),
                            bool efac = false)
    {
        DialogoUnegocio d;
        d.Usuario = usuario;
        d.TCpte = tc;
        d.eFAC = efac;
        d.Cargar(*db);
        return d;
    }
    // Stores one setting in TA_CONFIGURACION; SQLValue turns key and value into SQL literals, so a
    // quote in either does not break the statement.
    void ajuste(const QString &clave, const QString &valor)
    {
        ConObjetoDB::ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES "
                                                  "('DATOS', %1, %2)")
                                       .arg(DB_Dll::SQLValue(Valor(clave)), DB_Dll::SQLValue(Valor(valor))));
    }

    QString m_caja, m_unidad;
};

TEST_F(UnidadNegocioConBase, ElAdministradorCentralEligeUnidadYCaja)
{
    DialogoUnegocio d = cargado(QStringLiteral("Ana O'Neil"));
    // The user's own unit, 2, comes first and is the one chosen; the others follow by code.
    EXPECT_EQ(d.cboUnegocio.entradas,
              (QStringList{QStringLiteral("   2 Norte"), QStringLiteral("   1 Casa Central"),
                           QStringLiteral("   3 O'Higgins")}));
    EXPECT_EQ(d.cboUnegocio.ListIndex, 0);
    // His own desk, 3, leads although its unit is stored unpadded, then the other desk of unit 2,
    // then the shared one. Desk 1 belongs to unit 1 and is not listed.
    EXPECT_EQ(d.cboCaja.entradas, (QStringList{QStringLiteral("   3 Caja 3"), QStringLiteral("   2 Caja 2"),
                                               QStringLiteral("   9 Comun")}));
    EXPECT_EQ(d.cboCaja.ListIndex, 0);
    // Two books of unit 2 have point 2, which is listed once; the shared book adds 5, and 7 is
    // left out as it belongs to unit 1. Numbers are shown with four digits.
    EXPECT_EQ(d.CboPDV.entradas, (QStringList{QStringLiteral("0002"), QStringLiteral("0005")}));

    // Another unit: all its desks (his own is not one of them) and its points of sale.
    d.cboUnegocio.ListIndex = 1;
    // Setting ListIndex only moves the choice; the click handler has to be called for the desks
    // and points of sale to be read again.
    d.cboUnegocio_Click(*db);
    EXPECT_EQ(d.cboCaja.entradas, (QStringList{QStringLiteral("   1 Caja 1"), QStringLiteral("   9 Comun")}));
    EXPECT_EQ(d.CboPDV.entradas, (QStringList{QStringLiteral("0005"), QStringLiteral("0007")}));
    // The blanks around the number are ignored when it is looked up in the list.
    d.FijarPDV(QStringLiteral(" 0007 "));
    EXPECT_EQ(d.CboPDV.Text(), QStringLiteral("0007"));
    d.FijarPDV(QStringLiteral("0002")); // not offered: the choice stays
    EXPECT_EQ(d.CboPDV.Text(), QStringLiteral("0007"));
    d.cboCaja.ListIndex = 1;
    d.cmdSiguiente_Click();
    // Only the code in front of the description is stored, with its padding: "   9 Comun" leaves "
    // 9".
    EXPECT_EQ(ModGlobal::gCaja, QStringLiteral("   9"));
    EXPECT_EQ(ModGlobal::gUnidadNegocio, QStringLiteral("   1"));
}

TEST_F(UnidadNegocioConBase, OtroUsuarioConservaSuUnidadYSuCaja)
{
    DialogoUnegocio d = cargado(QStringLiteral("Beto"));
    // A user who is not a central administrator gets one unit and one desk, both his own, although
    // unit 2 has further desks.
    EXPECT_EQ(d.cboUnegocio.entradas, QStringList{QStringLiteral("   2 Norte")});
    EXPECT_EQ(d.cboCaja.entradas, QStringList{QStringLiteral("   3 Caja 3")});
    EXPECT_EQ(d.CboPDV.entradas, (QStringList{QStringLiteral("0002"), QStringLiteral("0005")}));
    // A value no desk has, so the check below shows that accepting really wrote the user's desk.
    ModGlobal::gCaja = QStringLiteral("  77");
    d.cmdSiguiente_Click();
    EXPECT_EQ(ModGlobal::gCaja, QStringLiteral("   3"));
    EXPECT_EQ(ModGlobal::gUnidadNegocio, QStringLiteral("   2"));

    // Picking his unit lists all its desks, whoever he is.
    d.cboUnegocio.ListIndex = 0;
    d.cboUnegocio_Click(*db);
    EXPECT_EQ(d.cboCaja.entradas, (QStringList{QStringLiteral("   3 Caja 3"), QStringLiteral("   2 Caja 2"),
                                               QStringLiteral("   9 Comun")}));

    // Without a desk of his own the desk is left as it was; without a unit, the unit too.
    struct CasoSinDatos {
        // unidadTras is the value expected in gUnidadNegocio after accepting.
        const char *usuario;
        QStringList unidades;
        QString unidadTras;
    };
    // The first user has unit 1 but a NULL desk; the second has no row at all, and the quote in
    // the name must not break the query.
    const CasoSinDatos casos[] = {
        {"Sin Caja", {QStringLiteral("   1 Casa Central")}, QStringLiteral("   1")},
        {"Nadie'", {}, QStringLiteral("  88")},
    };
    for (const CasoSinDatos &c : casos) {
        SCOPED_TRACE(c.usuario);
        DialogoUnegocio s = cargado(QString::fromUtf8(c.usuario));
        EXPECT_EQ(s.cboUnegocio.entradas, c.unidades);
        EXPECT_TRUE(s.cboCaja.entradas.isEmpty());
        // Both globals get marker values just before accepting, so an untouched one can be told
        // from one that was written.
        ModGlobal::gCaja = QStringLiteral("  77");
        ModGlobal::gUnidadNegocio = QStringLiteral("  88");
        s.cmdSiguiente_Click();
        EXPECT_EQ(ModGlobal::gCaja, QStringLiteral("  77"));
        EXPECT_EQ(ModGlobal::gUnidadNegocio, c.unidadTras);
    }
}

TEST_F(UnidadNegocioConBase, PuntosDeVentaDelTipoYElectronicos)
{
    // The only book of this type has point 0, which is not offered; the quote in the type is part
    // of the check.
    EXPECT_TRUE(cargado(QStringLiteral("Sin Caja"), QStringLiteral("N'C")).CboPDV.entradas.isEmpty());
    // The type is trimmed before the search. For unit 1 that leaves its own point 7 and the shared
    // 5.
    EXPECT_EQ(cargado(QStringLiteral("Sin Caja"), QStringLiteral(" FC ")).CboPDV.entradas,
              (QStringList{QStringLiteral("0005"), QStringLiteral("0007")}));
    // A type without books gives an empty list, and then nothing is chosen.
    EXPECT_EQ(cargado(QStringLiteral("Sin Caja"), QStringLiteral("ND")).CboPDV.ListIndex, -1);

    // Electronic: only those a setting names or a unit holds as its PDV.
    EXPECT_TRUE(cargado(QStringLiteral("Sin Caja"), QStringLiteral("FC"), true).CboPDV.entradas.isEmpty());
    // Before this setting the list was empty, although two units have a PDV, because 0001 and 0009
    // are not points of this type's books. The key ends in the name of the computer running the
    // test.
    ajuste(QStringLiteral("PV_eFactura_") + ToziJix2::NombreMaquina(), QStringLiteral("0007"));
    EXPECT_EQ(cargado(QStringLiteral("Sin Caja"), QStringLiteral("FC"), true).CboPDV.entradas,
              QStringList{QStringLiteral("0007")});
    // Another key with the same beginning adds to the first instead of replacing it, and the blank
    // before 0005 is ignored.
    ajuste(QStringLiteral("PV_eFactura4"), QStringLiteral(" 0005"));
    EXPECT_EQ(cargado(QStringLiteral("Sin Caja"), QStringLiteral("FC"), true).CboPDV.entradas,
              (QStringList{QStringLiteral("0005"), QStringLiteral("0007")}));
    // The PDV is given to unit 3 while the user below is in unit 2, so any unit holding the number
    // is enough. 0007 is still named by a setting but stays out, since its book belongs to unit 1:
    // both conditions must hold.
    ConObjetoDB::ejecutar(*db,
                          QStringLiteral("UPDATE V_TA_UnidadNegocio SET PDV = '0002' WHERE CODIGO = '   3'"));
    EXPECT_EQ(cargado(QStringLiteral("Beto"), QStringLiteral("FC"), true).CboPDV.entradas,
              (QStringList{QStringLiteral("0002"), QStringLiteral("0005")}));
}

} // namespace

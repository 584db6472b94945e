// The sales form's document numbering (letter, point of sale, proposed number, whether the operator
// may change them, default warehouse, fiscal printer) and the electronic point of sale, on the
// engine of this run.
#include "sales/encabezado/numeracion_ventas.h"

#include "db/modglobal_sesion.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QHash>
#include <utility>
#include <vector>

namespace {

using namespace Ventas;

class Numeracion : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        l.cfg = [this](const QString &k) { return ajustes.value(k.toUpper(), QStringLiteral(" ")); };
        l.mCondIvaEmpresa = QStringLiteral("1");
        l.mSucursalElectronica = &electronica;
        l.mSucursalDocumento = &documento;
        l.programa = QStringLiteral("gestion");
        campo("CONDICIONIVA") = QStringLiteral("1");
        campo("Fecha") = QStringLiteral("10/03/2026");
    }

    void ajuste(const char *clave, const QString &valor)
    {
        ajustes.insert(QString::fromLatin1(clave).toUpper(), valor);
    }
    void tipo(const QString &codigo)
    {
        f.CmbTC = {ItemTC(QStringLiteral("Comprobante"), codigo)};
        f.ListIndex = 0;
    }
    QString &campo(const char *dataField)
    {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    }
    bool habilitado(const char *dataField) const
    {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Enabled;
    }
    void sql(const QString &s) { ejecutar(*db, s); }
    // A book of the type: letters, business unit, MODIFICANUMERACION, warehouse, counter of A.
    void libro(const char *codigo, int talonario, const QString &letras,
               const QString &unidad = QStringLiteral("NULL"),
               const QString &modifica = QStringLiteral("'SI'"),
               const QString &deposito = QStringLiteral("NULL"))
    {
        QString columnas, valores;
        for (const char *letra : {"A", "B", "X", "R", "M", "E"}) {
            columnas +=
                QStringLiteral(", %1_SUC_DEFAULT, %1_ULTIMO_NRO, %1_NRO_HASTA").arg(QLatin1String(letra));
            valores += QStringLiteral(", 1, 10, 99999999");
        }
        sql((QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, UNEGOCIO, MODIFICANUMERACION, "
                            "IdDeposito") +
             columnas + QStringLiteral(") VALUES ('%1', %2, %3, %4, %5, %6") + valores + QStringLiteral(")"))
                .arg(QLatin1String(codigo))
                .arg(talonario)
                .arg(letras, unidad, modifica, deposito));
    }
    void guardado(const char *tc, const char *id)
    {
        sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('%1', '%2')")
                .arg(QLatin1String(tc), QLatin1String(id)));
    }

    EstadoVentas f;
    LadoNumeracion l{f, gDB_Dll()};
    QHash<QString, QString> ajustes;
    QString electronica, documento;
};

// ---- The numbering ------------------------------------------------------------------------------

TEST_F(Numeracion, UnCambioDeComprobanteGuardadoSoloHabilitaYSinTipoNoCambiaNada)
{
    libro("FC", 1, QStringLiteral("'AB'"));
    const auto preparar = [this] {
        for (const char *c : {"SUCURSAL", "NUMERO", "LETRA"})
            f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(c)))].Enabled = false;
        campo("SUCURSAL") = QStringLiteral("0003");
        campo("NUMERO") = QStringLiteral("00000099");
        campo("LETRA") = QStringLiteral("Z");
    };
    for (bool BanderasLanzamiento::*modo :
         {&BanderasLanzamiento::mModificacionRemitos, &BanderasLanzamiento::mModificacionPedidos,
          &BanderasLanzamiento::mModificacionFacturas, &BanderasLanzamiento::mModificacionRecepcion}) {
        EstadoVentas g;
        LadoNumeracion lg(g, gDB_Dll());
        lg.cfg = l.cfg;
        g.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        g.ListIndex = 0;
        g.*modo = true;
        for (const char *c : {"SUCURSAL", "NUMERO", "LETRA"})
            g.txtfields[std::size_t(g.IndiceCampo(QLatin1String(c)))].Enabled = false;
        g.txtfields[std::size_t(g.IndiceCampo(QStringLiteral("NUMERO")))].Text = QStringLiteral("00000099");
        AsignarNumeroComprobante(lg, true);
        for (const char *c : {"SUCURSAL", "NUMERO", "LETRA"})
            EXPECT_TRUE(g.txtfields[std::size_t(g.IndiceCampo(QLatin1String(c)))].Enabled) << c;
        EXPECT_EQ(g.txtfields[std::size_t(g.IndiceCampo(QStringLiteral("NUMERO")))].Text,
                  QStringLiteral("00000099"));
        EXPECT_TRUE(g.txtfields[std::size_t(g.IndiceCampo(QStringLiteral("IDDEPOSITO")))].Text.isEmpty());
    }

    preparar();
    f.ListIndex = -1;
    AsignarNumeroComprobante(l, true);
    EXPECT_EQ(campo("SUCURSAL"), QStringLiteral("0003"));
    EXPECT_EQ(campo("NUMERO"), QStringLiteral("00000099"));
    EXPECT_EQ(campo("LETRA"), QStringLiteral("Z"));
    EXPECT_FALSE(habilitado("NUMERO"));
}

TEST_F(Numeracion, LaLetraSaleDeLasCondicionesDelTipoYDelModo)
{
    struct Caso {
        const char *nombre;
        const char *item;
        QStringList libros; // "letras|unidad" in book order
        const char *lblUneg;
        const char *condIvaCliente;
        bool transferencia;
        const char *letraEsperada;
    };
    const Caso casos[] = {
        {"FC de una sola letra M", "FC", {QStringLiteral("'M'|NULL")}, "", "1", false, "M"},
        {"FC con AB", "FC", {QStringLiteral("'AB'|NULL")}, "", "1", false, "A"},
        {"FC sin letras", "FC", {QStringLiteral("NULL|NULL")}, "", "1", false, "A"},
        {"FC a consumidor final con AB", "FC", {QStringLiteral("'AB'|NULL")}, "", "7", false, "E"},
        {"la unidad de negocio primero",
         "FC",
         {QStringLiteral("'AB'|NULL"), QStringLiteral("'M'|'   2'")},
         "2",
         "1",
         false,
         "M"},
        {"unidad sin libro propio: el libro sin unidad",
         "FC",
         {QStringLiteral("'M'|''"), QStringLiteral("'AB'|'   2'")},
         "5",
         "1",
         false,
         "M"},
        {"RM sin letras", "RM", {QStringLiteral("NULL|NULL")}, "", "1", false, "X"},
        {"RM con R", "RM", {QStringLiteral("'R'|NULL")}, "", "1", false, "R"},
        {"RM-O siempre R", "RM-O", {QStringLiteral("'X'|NULL")}, "", "1", false, "R"},
        {"remito de transferencia", "RM", {QStringLiteral("'R'|NULL")}, "", "1", true, "X"},
        {"TKFC con las condiciones", "TKFC", {QStringLiteral("'M'|NULL")}, "", "1", false, "A"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        sql(QStringLiteral("DELETE FROM V_TA_CPTE"));
        const QString codigoBase = TipoDeItem(ItemTC(QString(), QLatin1String(c.item))).base;
        int talonario = 1;
        for (const QString &b : c.libros) {
            const QStringList p = b.split(u'|');
            libro(codigoBase.toLatin1().constData(), talonario++, p[0], p[1]);
        }
        // A later book issues every letter, so the book's number keeps the letter chosen.
        libro(codigoBase.toLatin1().constData(), 9, QStringLiteral("'ABCEMRX'"));
        EstadoVentas g;
        LadoNumeracion lg(g, gDB_Dll());
        lg.cfg = l.cfg;
        lg.mCondIvaEmpresa = QStringLiteral("1");
        lg.LblUneg = QLatin1String(c.lblUneg);
        g.CmbTC = {ItemTC(QStringLiteral("Comprobante"), QLatin1String(c.item))};
        g.ListIndex = 0;
        g.mRemitoTransferencia = c.transferencia;
        ajuste("RemitosTransferenciaX", QStringLiteral("si"));
        g.txtfields[std::size_t(g.IndiceCampo(QStringLiteral("CONDICIONIVA")))].Text =
            QLatin1String(c.condIvaCliente);
        AsignarNumeroComprobante(lg, false);
        EXPECT_EQ(g.txtfields[std::size_t(g.IndiceCampo(QStringLiteral("LETRA")))].Text,
                  QLatin1String(c.letraEsperada));
    }
}

TEST_F(Numeracion, ElLibroDaElNumeroYReasignarSaltaLosGuardados)
{
    libro("FC", 1, QStringLiteral("'AB'"));
    guardado("FC", "000100000010A");
    guardado("FC", "000100000012B");
    guardado("FC", "000200000077A");
    tipo(QStringLiteral("FC"));
    AsignarNumeroComprobante(l, false);
    EXPECT_EQ(campo("SUCURSAL") + campo("NUMERO") + campo("LETRA"), QStringLiteral("000100000010A"));
    AsignarNumeroComprobante(l, true);
    EXPECT_EQ(campo("SUCURSAL") + campo("NUMERO") + campo("LETRA"), QStringLiteral("000100000013A"));
}

TEST_F(Numeracion, ElPuntoDeVentaInternoNumeraSobreLoGuardado)
{
    tipo(QStringLiteral("RM-C"));
    AsignarNumeroComprobante(l, false);
    EXPECT_EQ(campo("SUCURSAL") + campo("NUMERO") + campo("LETRA"), QStringLiteral("999900000001X"));
    guardado("RM", "999900000041R");
    guardado("RM", "999900000007X");
    guardado("RM", "000100000090X");
    guardado("FP", "999900000500X");
    AsignarNumeroComprobante(l, false);
    EXPECT_EQ(campo("SUCURSAL") + campo("NUMERO") + campo("LETRA"), QStringLiteral("999900000042X"));
}

TEST_F(Numeracion, ModificaNumeracionDecideSiSePuedenCambiar)
{
    struct Caso {
        const char *valor; // nullptr: the type has no row
        bool habilitados;
    } casos[] = {{"'SI'", true}, {"'-1'", true}, {"'NO'", false}, {"'0'", false}, {nullptr, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "sin fila");
        sql(QStringLiteral("DELETE FROM V_TA_CPTE"));
        if (c.valor)
            libro("FC", 1, QStringLiteral("'AB'"), QStringLiteral("NULL"), QLatin1String(c.valor));
        tipo(QStringLiteral("FC"));
        AsignarNumeroComprobante(l, false);
        for (const char *d : {"SUCURSAL", "NUMERO", "LETRA"})
            EXPECT_EQ(habilitado(d), c.habilitados) << d;
    }
}

TEST_F(Numeracion, UnPasoQueFallaSigueConIgnorarYSeDetieneConAnular)
{
    libro("FC", 1, QStringLiteral("'AB'"), QStringLiteral("NULL"), QStringLiteral("NULL"),
          QStringLiteral("'  3'"));
    tipo(QStringLiteral("FC"));
    {
        DialogosDePrueba d;
        d->responder(vbIgnore);
        AsignarNumeroComprobante(l, false);
        EXPECT_TRUE(d->ultimo().texto.contains(QStringLiteral("94")));
    }
    EXPECT_EQ(campo("NUMERO"), QStringLiteral("00000010"));
    EXPECT_EQ(campo("IDDEPOSITO"), QStringLiteral("3"));

    campo("IDDEPOSITO").clear();
    campo("NUMERO").clear();
    {
        DialogosDePrueba d;
        d->responder(vbAbort);
        AsignarNumeroComprobante(l, false);
    }
    EXPECT_EQ(campo("SUCURSAL") + campo("NUMERO") + campo("LETRA"), QStringLiteral("000100000010A"));
    EXPECT_TRUE(campo("IDDEPOSITO").isEmpty());
}

TEST_F(Numeracion, ElDepositoPorDefectoDelTipoDelAjusteODelVendedor)
{
    sql(QStringLiteral(
        "INSERT INTO V_TA_VENDEDORES (idvendedor, NOMBRE, IdDeposito) VALUES ('O''B', 'ANA', ' 9 ')"));
    struct Caso {
        const char *nombre;
        const char *depositoTipo; // SQL
        const char *ajuste;
        const char *encabezado;
        bool validandoDocumento;
        const char *esperado;
    } casos[] = {
        {"el del encabezado queda", "'3'", "5", "  7", false, "  7"},
        {"el del tipo", "' 3'", "5", "", false, "3"},
        {"el del ajuste", "NULL", " 5 ", "", false, "5"},
        {"el del vendedor", "''", " ", "", false, "9"},
        {"ninguno en la validación del documento", "'3'", "5", "", true, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        sql(QStringLiteral("DELETE FROM V_TA_CPTE"));
        libro("FC", 1, QStringLiteral("'AB'"), QStringLiteral("NULL"), QStringLiteral("'SI'"),
              QLatin1String(c.depositoTipo));
        ajuste("DEPOSITODEFAULT", QLatin1String(c.ajuste));
        tipo(QStringLiteral("FC"));
        campo("IdVendedor") = QStringLiteral("O'B");
        campo("IDDEPOSITO") = QLatin1String(c.encabezado);
        f.mValidacionFinal = c.validandoDocumento;
        AsignarNumeroComprobante(l, false);
        EXPECT_EQ(campo("IDDEPOSITO"), QLatin1String(c.esperado));
    }
}

TEST_F(Numeracion, ElProgramaFiscalNoNumeraLoQueVaALaImpresoraFiscal)
{
    libro("TK", 1, QStringLiteral("'AB'"));
    libro("FC", 1, QStringLiteral("'AB'"));
    FijarProgramaFiscal(QStringLiteral("FSVadoza"));
    l.mDestinoFiscal = true;
    ajuste("PV_eFactura", QStringLiteral("1"));
    struct Caso {
        const char *item;
        const char *programa;
        bool destinoFiscal;
        bool vacio;
    } casos[] = {{"TK", "fsvadoza", true, true},
                 {"TK", "gestion", true, false},
                 {"TK", "FSVadoza", false, false},
                 {"EFC", "FSVadoza", true, false},
                 {"RM", "FSVadoza", true, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.item) + " " + c.programa);
        tipo(QLatin1String(c.item));
        l.programa = QLatin1String(c.programa);
        l.mDestinoFiscal = c.destinoFiscal;
        AsignarNumeroComprobante(l, false);
        EXPECT_EQ(campo("NUMERO").isEmpty(), c.vacio);
    }
}

TEST_F(Numeracion, UnElectronicoConPuntoDeVentaElectronicoNoLoBusca)
{
    libro("FC", 1, QStringLiteral("'AB'"));
    ajuste("PV_EFACTURA2", QStringLiteral("0002"));
    ajuste("PV_eFacturaCredito", QStringLiteral("0007"));
    int llamadas = 0;
    l.SucursalEFC = [&] { ++llamadas; };
    struct Caso {
        const char *item;
        const char *sucursal;
        int llamadas;
    } casos[] = {
        {"EFC", "0002", 0}, {"EFC", "0009", 1}, {"FC", "0009", 0}, {"EFCE", "0007", 0}, {"EFCE", "0002", 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.item) + " " + c.sucursal);
        llamadas = 0;
        tipo(QLatin1String(c.item));
        campo("SUCURSAL") = QLatin1String(c.sucursal);
        AsignarNumeroComprobante(l, false);
        EXPECT_EQ(llamadas, c.llamadas);
    }
    ajuste("PV_eFacturaCredito", QStringLiteral(" "));
    llamadas = 0;
    tipo(QStringLiteral("EFCE"));
    AsignarNumeroComprobante(l, false);
    EXPECT_EQ(llamadas, 0);
}

// ---- The electronic point of sale ---------------------------------------------------------------

class PuntoElectronico : public Numeracion {
protected:
    void SetUp() override
    {
        Numeracion::SetUp();
        sql(QStringLiteral("INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, PDV, USAEFC) VALUES "
                           "('   1', 'CENTRAL', '5', 1), ('   2', 'SIN', '8', 0), ('O''1', 'APOS', '6', 1)"));
        sql(QStringLiteral(
            "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, sucot) VALUES ('ana', 'HB316LK', '0002'), "
            "('beto', 'HB316LK', '2'), ('cero', 'HB316LK', '0'), ('O''Neil', 'HB316LK', '0003')"));
        tipo(QStringLiteral("EFC"));
        f.FNTC();
        campo("SUCURSAL") = QStringLiteral("0001");
        documento = QStringLiteral("previo");
    }
    void usuario(const char *nombre) { ModGlobal::gUsuarioLogeado = QLatin1String(nombre); }
};

TEST_F(PuntoElectronico, LaUnidadDeNegocioPrimeroConCuatroDigitos)
{
    l.LblUneg = QStringLiteral("   1");
    ajuste("PV_eFactura", QStringLiteral("4"));
    SucursalEFC(l);
    EXPECT_EQ(campo("SUCURSAL"), QStringLiteral("0005"));
    EXPECT_EQ(electronica, QStringLiteral("0005"));
    EXPECT_EQ(documento, QStringLiteral("0005"));
    EXPECT_TRUE(f.esElectronica);

    l.mSucursalUnegocio = QStringLiteral("0003");
    SucursalEFC(l);
    EXPECT_EQ(campo("SUCURSAL"), QStringLiteral("0003"));
    EXPECT_EQ(electronica, QStringLiteral("0005"));

    // A unit code with an apostrophe is a value like any other.
    l.mSucursalUnegocio.clear();
    l.LblUneg = QStringLiteral("O'1");
    SucursalEFC(l);
    EXPECT_EQ(campo("SUCURSAL"), QStringLiteral("0006"));
}

TEST_F(PuntoElectronico, ElPuntoDelUsuarioLosAjustesYLaFamiliaDeCredito)
{
    struct Caso {
        const char *nombre;
        const char *item;
        const char *usuario;
        const char *previo; // mSucursalElectronica before the call
        std::vector<std::pair<const char *, const char *>> ajustes;
        const char *esperado;
    };
    // Settings keys are looked up without regard to case: PV_EFACTURA is PV_eFactura.
    const Caso casos[] = {
        {"el del usuario coincide con PV_EFACTURA3",
         "EFC",
         "ana",
         "",
         {{"PV_EFACTURA3", "0002"}, {"PV_eFactura", "9"}},
         "0002"},
        {"2 no es 0002: el general",
         "EFC",
         "beto",
         "",
         {{"PV_EFACTURA3", "0002"}, {"PV_eFactura", "4"}},
         "0004"},
        {"SucOT 0 no se compara", "EFC", "cero", "", {{"PV_EFACTURA1", "0"}, {"PV_eFactura", "4"}}, "0004"},
        {"un valor anterior gana al general", "EFC", "beto", "0009", {{"PV_eFactura", "4"}}, "0009"},
        {"pero no al del usuario",
         "EFC",
         "ana",
         "0009",
         {{"PV_EFACTURA1", "0002"}, {"PV_eFactura", "4"}},
         "0002"},
        {"un comun nunca toma el de credito",
         "EFC",
         "beto",
         "7",
         {{"PV_eFacturaCredito", "7"}, {"PV_eFactura", "4"}},
         "0004"},
        {"la familia de credito toma el suyo",
         "EFCE",
         "ana",
         "",
         {{"PV_EFACTURA3", "0002"}, {"PV_eFacturaCredito", "7"}, {"PV_eFactura", "4"}},
         "0007"},
        {"un usuario con apostrofo",
         "EFC",
         "O'Neil",
         "",
         {{"PV_EFACTURA2", "0003"}, {"PV_eFactura", "4"}},
         "0003"},
        {"un ajuste que no es un numero queda como esta", "EFC", "beto", "", {{"PV_eFactura", "A1"}}, "A1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ajustes.clear();
        for (const auto &[clave, valor] : c.ajustes)
            ajuste(clave, QLatin1String(valor));
        tipo(QLatin1String(c.item));
        f.FNTC();
        usuario(c.usuario);
        electronica = QLatin1String(c.previo);
        campo("SUCURSAL") = QStringLiteral("0001");
        SucursalEFC(l);
        EXPECT_EQ(campo("SUCURSAL"), QLatin1String(c.esperado));
        EXPECT_EQ(electronica, QLatin1String(c.esperado));
        EXPECT_TRUE(f.esElectronica);
    }
}

TEST_F(PuntoElectronico, EnModificacionDeFacturasSoloEscribeLaUnidadDeNegocio)
{
    f.mModificacionFacturas = true;
    ajuste("PV_eFactura", QStringLiteral("4"));
    l.LblUneg = QStringLiteral("2");
    SucursalEFC(l);
    EXPECT_EQ(campo("SUCURSAL"), QStringLiteral("0001"));
    EXPECT_EQ(electronica, QStringLiteral("0004"));
    EXPECT_EQ(documento, QStringLiteral("0004"));

    l.LblUneg = QStringLiteral("1");
    SucursalEFC(l);
    EXPECT_EQ(campo("SUCURSAL"), QStringLiteral("0005"));
}

TEST_F(PuntoElectronico, SinNingunaFuenteNoCambiaNada)
{
    bool cmn = false;
    l.esElectronicaCmn = &cmn;
    l.LblUneg = QStringLiteral("2");
    usuario("beto");
    SucursalEFC(l);
    EXPECT_EQ(campo("SUCURSAL"), QStringLiteral("0001"));
    EXPECT_TRUE(electronica.isEmpty());
    EXPECT_EQ(documento, QStringLiteral("previo"));
    EXPECT_FALSE(f.esElectronica);
    EXPECT_FALSE(cmn);

    ajuste("PV_eFactura", QStringLiteral("3"));
    SucursalEFC(l);
    EXPECT_TRUE(f.esElectronica);
    EXPECT_TRUE(cmn);
}

// The LETRA box's hint names what gave the letter: the company, the customer's condition, or the
// book when it gave another than the condition's.
TEST(AyudaDeLaLetra, NombraLaCondicionOElTalonario)
{
    struct Caso {
        const char *empresa, *cliente, *descripcion, *porCondicion, *letra, *ayuda;
    } casos[] = {
        {"1", "   4", "EXENTO", "B", "B", "Letra B por la condición de IVA del cliente: 4 EXENTO"},
        {"1", "1", "", "A", "A", "Letra A por la condición de IVA del cliente: 1"},
        {"6", "1", "RESPONSABLE INSCRIPTO", "C", "C", "Letra C: la empresa no es Responsable Inscripto"},
        {"1", " ", "", "B", "B", "Letra B: el cliente no tiene condición de IVA"},
        {"1", "7", "CLIENTE DEL EXTERIOR", "E", "A",
         "Letra E por la condición de IVA del cliente: 7 CLIENTE DEL EXTERIOR; el talonario del comprobante "
         "da "
         "la letra A"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Ventas::AyudaLetra(QLatin1String(c.empresa), QLatin1String(c.cliente),
                                     QString::fromUtf8(c.descripcion), QLatin1String(c.porCondicion),
                                     QLatin1String(c.letra)),
                  QString::fromUtf8(c.ayuda))
            << c.cliente;
}

// ---- The save's renumbering: from the document stored meanwhile under its number to the next -----

TEST_F(Numeracion, ElDocumentoRenumeradoTomaElSiguienteNumeroDeSuLibro)
{
    // Books of FC at 0001 (counter 10) and of the electronic point of sale 0005 (counter 40), and a
    // delivery-note book of its own numbering at 0007 (counter 200).
    libro("FC", 1, QStringLiteral("'AB'"));
    sql(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, B_SUC_DEFAULT, B_ULTIMO_NRO, "
                       "B_NRO_HASTA) VALUES ('FC', 2, 'B', 5, 40, 99999999)"));
    sql(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, X_SUC_DEFAULT, X_ULTIMO_NRO, "
                       "X_NRO_HASTA) VALUES ('RM', 1, 'X', 7, 200, 99999999)"));
    guardado("FC", "000100000010A");
    guardado("FC", "000100000011A");
    guardado("FC", "000100000012B");
    guardado("FC", "000500000040B");
    guardado("RM", "999900000041X");
    struct Caso {
        const char *nombre, *tipo, *sucursal, *numero, *letra;
        bool electronica;
        const char *esperado;
    } casos[] = {
        {"el número del libro tomado: uno más que lo guardado en el punto de venta", "FC", "0001", "00000010",
         "A", false, "000100000013A"},
        {"el punto de venta electrónico, su libro tomado", "FC", "0005", "00000040", "B", true,
         "000500000041B"},
        {"un libro con numeración propia, libre", "RM", "0007", "00000150", "X", false, "000700000200X"},
        {"el punto de venta interno, sin libro", "RM", "9999", "00000041", "X", false, "999900000042X"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        DocumentoVenta d;
        d.encabezado.tipoBase = QLatin1String(c.tipo);
        d.encabezado.observaciones = QStringLiteral("sin cambios");
        d.numero = {QLatin1String(c.sucursal), QLatin1String(c.numero), QLatin1String(c.letra)};
        const DocumentoVenta r = DocumentoRenumerado(d, {gDB_Dll(), QString(), c.electronica});
        EXPECT_EQ(r.numero.sucursal + r.numero.numero + r.numero.letra, QLatin1String(c.esperado));
        EXPECT_EQ(r.encabezado.observaciones, QStringLiteral("sin cambios"));
        EXPECT_EQ(d.numero.numero, QLatin1String(c.numero)) << "the document given stays";
    }
}

} // namespace

// The kitchen and bar ticket printers of the workstation (Comanderas.cfg) and the tickets they print:
// the real serial port writes to a pseudo-terminal and the bytes read on its other side are compared
// whole (documents on the engine of this run).
#include "output/fiscal/linea_fiscal.h"
#include "output/kitchen/comandera.h"
#include "output/kitchen/imprime_en_comandera.h"
#include "output/kitchen/puerto_ticket.h"

#include "document/servicios/impresora_comprobante.h"
#include "document/stock/stock_insumos.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

using ModGlobal::gComandera;
using ModGlobal::RegistroComandera;
namespace T = ModImprimeEnComandera;

// Fields of one printer record. The defaults describe a printer called COCINA on COM7 with its
// optional parts switched off: an empty value makes registro write nothing at that offset, so the
// blank already there stays.
struct Opciones {
    QByteArray nombre = "COCINA";
    QByteArray puerto = "COM7";
    QByteArray empresa, textoEmpresa, direccion, textoDireccion, comprobante, cliente, pie, textoPie,
        detallada;
};

// A record of Comanderas.cfg: blanks, with the given fields at their offsets.
QByteArray registro(const QByteArray &equipo, const Opciones &o = {})
{
    // The replacement has the length of what it replaces, so the record keeps its size. Nothing
    // cuts a long value: the name has the 150 bytes from 254 to 403 before it runs into the port.
    QByteArray r(RegistroComandera::Largo, ' ');
    auto poner = [&](int desde, const QByteArray &v) { r.replace(desde, v.size(), v); };
    poner(0, equipo);
    poner(254, o.nombre);
    poner(404, o.puerto);
    poner(411, o.empresa);
    poner(412, o.textoEmpresa);
    poner(562, o.direccion);
    poner(563, o.textoDireccion);
    poner(713, o.comprobante);
    poner(714, o.cliente);
    poner(715, o.pie);
    poner(716, o.textoPie);
    poner(907, o.detallada);
    return r;
}

// The workstation as "PC1" with the user "ana": the machine's own name in another case.
class Estacion {
public:
    // The old value and whether the variable existed are both read before the body overwrites it.
    // The second tells a variable that was absent from one that was empty, and decides how the
    // destructor restores it.
    Estacion() : m_usuario(qgetenv("USER")), m_habia(qEnvironmentVariableIsSet("USER"))
    {
        qputenv("USER", "ana");
    }
    ~Estacion()
    {
        if (m_habia)
            qputenv("USER", m_usuario);
        else
            qunsetenv("USER");
    }
    // "pc1|ANA" in the case opposite to the key's.
    static QByteArray equipo() { return Ini::aAnsi(ToziJix2::NombreMaquina().toLower()) + "|ANA"; }

private:
    QByteArray m_usuario;
    bool m_habia;
};

// Points the program at a temporary folder for the life of the object. The folder is a member, so
// it exists before the constructor hands over its path, and it is deleted after the destructor has
// taken the path back.
class CarpetaPrograma {
public:
    CarpetaPrograma() { Ini::fijarCarpetaPrograma(carpeta.path()); }
    ~CarpetaPrograma() { Ini::fijarCarpetaPrograma({}); }
    QString ruta(const char *nombre) const
    {
        return QDir(carpeta.path()).filePath(QString::fromLatin1(nombre));
    }
    // Opening for writing truncates, so a second call with the same name replaces the file. A
    // failed open marks the test as failed but returns from this helper alone; the test goes on.
    void escribir(const char *nombre, const QByteArray &contenido) const
    {
        QFile f(ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    QTemporaryDir carpeta;
};

// LeeComandera does not lower its flag, so it must start as false here. The record found is left
// in gComandera, where the tests read its fields afterwards.
bool lee(const QString &nombre)
{
    bool hallada = false;
    ModGlobal::LeeComandera(hallada, nombre);
    return hallada;
}

TEST(TablaComanderas, RegistroDeLaEstacionPorNombre)
{
    Estacion estacion;
    CarpetaPrograma programa;
    const QByteArray mia = Estacion::equipo();

    // No file: nothing found, and no file is made.
    EXPECT_FALSE(lee({}));
    EXPECT_FALSE(QFile::exists(programa.ruta("Comanderas.cfg")));

    // 1,830 bytes hold two records, the last 10 bytes are not one; the key padded with NUL bytes.
    QByteArray conNul = mia;
    conNul.append(QByteArray(20, '\0'));
    Opciones cocina;
    cocina.puerto = "COM3";
    Opciones barra;
    barra.nombre = "BARRA";
    // Two records of 910 bytes and 10 spare ones make 1,830. Both keys must match the workstation
    // although one ends in NUL bytes and the other in blanks.
    programa.escribir("Comanderas.cfg",
                      registro(conNul, cocina) + registro(mia + "  ", barra) + QByteArray(10, 'x'));
    EXPECT_TRUE(lee(QStringLiteral("cocina")));
    EXPECT_EQ(ModGlobal::LimpiaTextoFijo(gComandera.Puerto), QStringLiteral("COM3"));
    EXPECT_TRUE(lee(QStringLiteral("Barra")));
    EXPECT_EQ(ModGlobal::LimpiaTextoFijo(gComandera.NombreComandera), QStringLiteral("BARRA"));
    // When a name is given and no record has it, the search does not fall back on the first
    // printer.
    EXPECT_FALSE(lee(QStringLiteral("Comandera")));

    // The first printer of the workstation: a record with a blank name is skipped, another
    // workstation's never matches whatever its name.
    Opciones sinNombre;
    sinNombre.nombre = "";
    // With no name asked for, the search passes over the first record because its key is another's
    // and over the second because its name is blank, and stops at BARRA.
    programa.escribir("Comanderas.cfg",
                      registro("OTRA|PC", cocina) + registro(mia, sinNombre) + registro(mia, barra));
    EXPECT_TRUE(lee({}));
    EXPECT_EQ(ModGlobal::LimpiaTextoFijo(gComandera.NombreComandera), QStringLiteral("BARRA"));
    // COCINA is in the file, but under the key OTRA|PC.
    EXPECT_FALSE(lee(QStringLiteral("COCINA")));

    // Shorter than a record, or empty: nothing; the flag found is never put back to false.
    for (const QByteArray &contenido : {registro(mia).left(RegistroComandera::Largo - 1), QByteArray()}) {
        // The first content is 909 bytes, one short of a record, so it must not be read even
        // though its key and name would match.
        programa.escribir("Comanderas.cfg", contenido);
        EXPECT_FALSE(lee({})) << contenido.size();
    }
    bool hallada = true;
    ModGlobal::LeeComandera(hallada, {});
    EXPECT_TRUE(hallada);
}

TEST(TablaComanderas, NombreDelDestinoYOpciones)
{
    // What follows the colon is the name, trimmed and with its case kept; a text without a colon
    // comes back whole.
    const std::pair<const char *, const char *> casos[] = {
        {"comandera :  cocina ", "cocina"}, {"Comandera : COCINA", "COCINA"},
        {"Comandera", "Comandera"},         {"Comandera :", ""},
        {"COMANDERA :BARRA", "BARRA"},
    };
    for (const auto &[destino, nombre] : casos)
        EXPECT_EQ(T::NombreComanderaDestino(QString::fromLatin1(destino)), QString::fromLatin1(nombre))
            << destino;
    EXPECT_TRUE(RegistroComandera::activo(QStringLiteral("s")));
    // A NUL in front of the letter does not hide it.
    EXPECT_TRUE(RegistroComandera::activo(QString(QChar(u'\0')) + u'S'));
    EXPECT_FALSE(RegistroComandera::activo(QStringLiteral(" ")));
    EXPECT_FALSE(RegistroComandera::activo(QStringLiteral("N")));
}

// The device of a port: the one the workstation's INI names, else the system's n-th serial port.
TEST(TablaComanderas, DispositivoDelPuerto)
{
    CarpetaPrograma programa;
    // COM3 stands in another section and must be ignored, so port 3 falls to the system's device,
    // which counts from zero: 3 gives ttyS2. COM2 is in the right section and loses the blanks
    // around its value.
    programa.escribir("HB316lk.INI", "[Otra]\nCOM3=/dev/nada\n[Instalacion]\nCOM2 = /dev/ttyUSB0 \n");
    EXPECT_EQ(Cocina::DispositivoDePuerto(2), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(Cocina::DispositivoDePuerto(3), QStringLiteral("/dev/ttyS2"));
    EXPECT_EQ(Cocina::DispositivoDePuerto(1), QStringLiteral("/dev/ttyS0"));
    PuertoTicketSerie puerto;
    // Port numbers start at 1. Writing before a port has been opened raises an error too, instead
    // of losing the text.
    EXPECT_THROW(puerto.FijarPuerto(0), ErrorVB);
    EXPECT_THROW(puerto.Escribir("x"), ErrorVB);
}

// A width of 33 is 24 characters of text, the $ sign and 8 for the amount, aligned right. Longer
// text is cut at 24. A long amount is not cut: 12345678,00 takes 11 characters plus a blank, and
// the line grows to 37.
TEST(TablaComanderas, LineaDeImporte)
{
    const struct {
        const char *texto;
        // desdeCrudo takes ten-thousandths: 25000 is 2,50.
        Moneda importe;
        const char *linea;
    } casos[] = {
        {"Milanesa", Moneda(150), "Milanesa                $  150,00"},
        {"Descripcion de treinta letras", Moneda::desdeCrudo(25000), "Descripcion de treinta l$    2,50"},
        {"Caro", Moneda(12345678), "Caro                    $ 12345678,00"},
        {"", Moneda(0), "                        $    0,00"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(T::ArmaLineaImporte(QString::fromLatin1(c.texto), c.importe, 33),
                  QString::fromLatin1(c.linea))
            << c.texto;
}

// ---- Tickets on a pseudo-terminal ----------------------------------------------------------------

// A pseudo-terminal: the port opens its device; the test reads what reached the other side.
class TerminalTicket {
public:
    // SetUp checks this before it writes the device name into the INI.
    bool valido() const { return m_par.maestro >= 0 && !m_par.esclavo.isEmpty(); }
    const QString &nombre() const { return m_par.esclavo; }
    // Everything that arrived, until nothing more comes for a while.
    QByteArray leer()
    {
        QByteArray r;
        pollfd p{m_par.maestro, POLLIN, 0};
        // The wait of 300 ms starts again after each block read. The POLLIN test ends the loop
        // when the far side has merely hung up, which poll also reports as an event.
        while (poll(&p, 1, 300) > 0 && (p.revents & POLLIN)) {
            char b[4096];
            const ssize_t n = ::read(m_par.maestro, b, sizeof b);
            // Reading a terminal whose other side has been closed can fail rather than return
            // zero; both end the ticket.
            if (n <= 0)
                break;
            r.append(b, n);
        }
        return r;
    }

private:
    // The pair passes over a device still locked by a port closing elsewhere.
    ::Pseudoterminal m_par;
};

// One printed line as bytes. The literal is UTF-8 and the printer gets ANSI, so an accented letter
// becomes a single byte; a line feed ends the line. With no text it is a blank line.
QByteArray L(const char *texto = "")
{
    return Ini::aAnsi(QString::fromUtf8(texto)) + '\n';
}

// Runs the print routine on the test database with a pseudo-terminal in the place of COM7. A test
// writes the printer record, adds order lines, calls imprimir and compares the bytes; cabecera and
// cierre build the parts that the tickets share.
class Ticket : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ASSERT_TRUE(pty.valido());
        // The header prints date and time, so the clock is held at a moment that comes out as
        // 05/03/25 21:07.
        Reloj::usarFalso(QDateTime(QDate(2025, 3, 5), QTime(21, 7, 40)));
        Cocina::fijarFabricaPuerto([] { return std::make_unique<PuertoTicketSerie>(); });
        // COM7, the default port of Opciones, leads to the terminal's device through the INI
        // lookup that the port itself uses.
        programa.escribir("HB316lk.INI", "[Instalacion]\nCOM7=" + pty.nombre().toLocal8Bit() + "\n");
        sql(QStringLiteral(
                "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'NOMBRE', ?)"),
            {Valor(QStringLiteral(" El Fogón "))});
        sql(QStringLiteral(
            "INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, NOMBRE) VALUES ('7', 'Juan Pérez Gómez')"));
        // Blanks in the stored values must not matter: ' 7' has to find the waiter stored as '7',
        // and ' 12 ' prints as MESA:12. The 1234.5 is the document's total, printed as it stands
        // whatever its lines add up to.
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, TRANSPORTE, IDVENDEDOR, NOMBRE, IMPORTE) "
                "VALUES ('PE', ?, ' 12 ', ' 7', 'Ana Gómez', 1234.5)"),
            {Valor(Id)});
    }
    void TearDown() override
    {
        Reloj::usarReal();
        ConEsquema::TearDown();
    }
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        // A database error becomes a test failure that shows the statement. The test continues, so
        // later checks may fail in its wake.
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // An order line and its article.
    void linea(const QString &articulo, const QString &descripcion, double cantidad, double preparada,
               double facturar, double precio, const Valor &lugares, bool pesable = false)
    {
        // The places (C for the kitchen, B for the bar) and the weighable flag belong to the
        // article, the three quantities to the order line. The article's code is written in both
        // rows and ties them together.
        sql(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PESABLE, TALLEDEFAULT) "
                           "VALUES (?, ?, ?, ?)"),
            {Valor(articulo), Valor(descripcion), Valor(pesable), lugares});
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, DESCRIPCION, CANTIDAD, "
                "CANTIDADPREPARADA, CANTIDADAFACTURAR, IMPORTE) VALUES ('PE', ?, ?, ?, ?, ?, ?, ?)"),
            {Valor(Id), Valor(articulo), Valor(descripcion), Valor(cantidad), Valor(preparada),
             Valor(facturar), Valor(Moneda::desdeDouble(precio))});
    }
    void comandera(const Opciones &o)
    {
        programa.escribir("Comanderas.cfg", registro(Estacion::equipo(), o));
    }
    QByteArray imprimir(const QString &destino, bool cocina, bool barra, const QString &id = QString())
    {
        // The routine has finished before the reading starts, so the ticket waits in the
        // terminal's buffer. An empty id stands for the fixture's own document.
        T::ImprimeEnComandera(QStringLiteral("PE"), id.isEmpty() ? Id : id, destino, cocina, barra);
        return pty.leer();
    }

    // The header of a preparation ticket with the company line and nothing else optional.
    static QByteArray cabecera()
    {
        return T::AnchoCentrado + L("El Fogón") + T::NormalDerecha + L() + L("05/03/25 21:07") +
               L("MESA:12  Mozo:Juan Pérez Gómez");
    }
    static QByteArray cierre(const char *total, const char *marcas)
    {
        // An empty total still prints as a blank line, whereas the marks bring their own line
        // feed, so empty marks add no line at all.
        return L() + L() + T::AnchoDerecha + L(total) + L() + QByteArray(marcas) + L() + L();
    }

    const QString Id = QStringLiteral("0001-00000012");
    // Members are built before SetUp runs, so the user variable, the program folder and the
    // terminal's name are in place when it writes the INI.
    Estacion estacion;
    CarpetaPrograma programa;
    TerminalTicket pty;
};

TEST_F(Ticket, CocinaYBarraSoloLoQueFaltaPreparar)
{
    Opciones o;
    o.empresa = "S";
    comandera(o);
    // The kitchen quantity is ordered less prepared, 3 - 1 = 2; the bar quantity is ordered less
    // billed, 3 - 2 = 1. The line goes to both tickets because its places hold both letters, and
    // lower case counts.
    linea(QStringLiteral("A1"), QStringLiteral("Milanesa napolitana con papa"), 3, 1, 2, 150, Valor("cb"));
    linea(QStringLiteral("A2"), QStringLiteral("Agua sin gas"), 2, 0, 0, 80, Valor("X"));
    // A line holds 33 characters, 6 of them for the quantity, so the description goes on in pieces
    // of 27. Of these 90 letters three pieces, 81 letters, are printed.
    linea(QStringLiteral("A3"), QString(90, u'p'), 1, 0, 0, 10, Valor("C"));
    // Nothing is pending on either ticket: 3 - 4 is negative and 3 - 3 is zero, so the line is
    // left out.
    linea(QStringLiteral("A4"), QStringLiteral("Flan"), 3, 4, 3, 50, Valor("CB"));
    // 0,75 less the 0,25 billed leaves 0,50 for the bar; with b alone it stays off the kitchen
    // ticket.
    linea(QStringLiteral("A5"), QStringLiteral("Queso por kilo"), 0.75, 0, 0.25, 2000, Valor("b"), true);
    linea(QStringLiteral("A6"), QStringLiteral("Pan"), 1, 0, 0, 5, Valor::Null());

    const QByteArray cocina = cabecera() + L("2,00  Milanesa napolitana con pap") + L("      a") +
                              L("1,00  " + QByteArray(27, 'p')) + L("      " + QByteArray(27, 'p')) +
                              L("      " + QByteArray(27, 'p')) + cierre("", "** COCINA **\n") + L() + L() +
                              L() + T::Corte;
    EXPECT_EQ(imprimir(QStringLiteral("comandera :  cocina "), true, false), cocina);

    // The bar: pending against what was billed; the weighable line prints its own quantity.
    const QByteArray barra = cabecera() + L("1,00  Milanesa napolitana con pap") + L("      a") +
                             L("0,50  Queso por kilo") + cierre("", "** BARRA **\n") + L() + L() + L() +
                             T::Corte;
    // The bar ticket comes out of the printer called COCINA: the two flags choose the lines and
    // the closing mark, the destination just the device.
    EXPECT_EQ(imprimir(QStringLiteral("Comandera : COCINA"), false, true), barra);

    // Printing changes nothing stored.
    auto filas =
        this->filas(QStringLiteral("SELECT CANTIDADPREPARADA FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = 'A1'"));
    // Stops the test when the row is missing, because the next line indexes it.
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0][QStringLiteral("CANTIDADPREPARADA")].CDbl(), 1.0);
}

TEST_F(Ticket, CocinaConTodoPreparado)
{
    Opciones o;
    comandera(o);
    // 2 - 2 leaves nothing to prepare, yet the ticket is printed with its header, closing and cut.
    // There is no company line because that option is blank here.
    linea(QStringLiteral("A1"), QStringLiteral("Milanesa"), 2, 2, 0, 150, Valor("C"));
    const QByteArray esperado = T::NormalDerecha + L() + L("05/03/25 21:07") +
                                L("MESA:12  Mozo:Juan Pérez Gómez") + cierre("", "** COCINA **\n") + L() +
                                L() + L() + T::Corte;
    // The empty name after the colon selects the workstation's first printer, COCINA.
    EXPECT_EQ(imprimir(QStringLiteral("Comandera :"), true, false), esperado);
}

TEST_F(Ticket, TicketCompletoDetallado)
{
    Opciones o;
    o.direccion = "S";
    o.textoDireccion = "Av. Siempreviva 742";
    o.comprobante = "s";
    o.cliente = "S";
    o.pie = "S";
    o.textoPie = "Gracias";
    o.detallada = "S";
    comandera(o);
    // With neither flag set, lines are listed whatever their places or prepared quantity, so this
    // one appears although it is fully prepared. The Chinese character does not exist in the ANSI
    // code page and prints as a question mark; the description is then cut at 24 characters.
    linea(QStringLiteral("A1"), QStringLiteral("Milanesa \u4E2D napolitana con papas"), 2, 2, 2, 150,
          Valor("C"));
    // Half of 3,33 is 1,665, which prints as 1,66.
    linea(QStringLiteral("A2"), QStringLiteral("Agua"), 0.5, 0, 0, 3.33, Valor());

    // The total is the document's own 1234,50, not the 301,66 of the two lines. With the detailed
    // option, quantity and price take a line of their own above the description.
    const QByteArray esperado =
        T::NormalCentrado + L("Av. Siempreviva 742") + T::NormalDerecha + L() + L("05/03/25 21:07") +
        L("MESA:12  Mozo:Juan Pérez Gómez") + T::NormalDerecha + L("PE 0001-00000012") + T::NormalIzquierda +
        L("Ana Gómez") + L() + L() + T::NormalIzquierda + L("[2,00 X $ 150,00]") +
        L("Milanesa ? napolitana co$  300,00") + T::NormalIzquierda + L("[0,50 X $ 3,33]") +
        L("Agua                    $    1,66") + L() + L() + T::AnchoDerecha + L("TOTAL $  1234,50") + L() +
        L() + L() + T::NormalCentrado + L("Gracias") + L() + L() + L() + T::Corte;
    EXPECT_EQ(imprimir(QStringLiteral("Comandera : cocina"), false, false), esperado);
}

TEST_F(Ticket, TicketCompletoEnUnaLinea)
{
    Opciones o;
    o.empresa = "S";
    // A text in the record wins over the configured company name, and is trimmed. The address
    // option is on without a text, so the address is put together from street, number and town in
    // the settings.
    o.textoEmpresa = "  La Cantina";
    o.direccion = "S";
    comandera(o);
    for (const char *c : {"CALLE", "NUMERO", "LOCALIDAD"})
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(QString::fromLatin1(c)), Valor(QString::fromLatin1(c).toLower() + u' ')});
    // Without the detailed option, quantity, price and description share the 24 characters of
    // text: [2,00 X $ 150,00] and a blank take 18, which leaves 6 for Milane.
    linea(QStringLiteral("A1"), QStringLiteral("Milanesa"), 2, 0, 0, 150, Valor("C"));
    const QByteArray esperado = T::AnchoCentrado + L("La Cantina") + T::NormalCentrado +
                                L("calle numero - localidad") + T::NormalDerecha + L() + L("05/03/25 21:07") +
                                L("MESA:12  Mozo:Juan Pérez Gómez") + L("[2,00 X $ 150,00] Milane$  300,00") +
                                cierre("TOTAL $  1234,50", "") + L() + L() + L() + T::Corte;
    EXPECT_EQ(imprimir(QStringLiteral("Comandera : COCINA"), false, false), esperado);
}

TEST_F(Ticket, SinComanderaOPuertoQueNoAbre)
{
    DialogosDePrueba dialogos;
    comandera(Opciones{});

    // The answer is queued before the call, since the message opens inside it. The one record on
    // file is COCINA, so BARRA has no printer and no byte may reach the terminal.
    dialogos->responder(vbOK);
    EXPECT_EQ(imprimir(QStringLiteral("Comandera : BARRA"), false, false), QByteArray());
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador!!! - 7"));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral(
                  "No se ha configurado una comandera en este equipo, verifiquelo y vuelva a intentarlo!!!"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);

    // COM7 names a device that does not exist.
    programa.escribir("HB316lk.INI",
                      "[Instalacion]\nCOM7=" + programa.ruta("no-existe").toLocal8Bit() + "\n");
    dialogos->responder(vbOK);
    // The printer is found this time and the failure comes from opening its port, so the message
    // names the port of the record.
    EXPECT_EQ(imprimir(QStringLiteral("Comandera : COCINA"), false, false), QByteArray());
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador!!"));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Error de Comunicacion con el Puerto seleccionado (COM7) verifiquelo y vuelva a "
                             "intentarlo. EL COMPROBANTE NO SE HA IMPRESO"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);

    // A port text that is not a number goes to the error handler; Abort ends the routine.
    Opciones mal;
    mal.puerto = "COMX";
    comandera(mal);
    dialogos->responder(vbAbort);
    EXPECT_EQ(imprimir(QStringLiteral("Comandera : COCINA"), false, false), QByteArray());
    // The log line carries the routine's name, which shows that the error went through its
    // handler.
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ImprimeEnComandera")));
}

TEST_F(Ticket, CabeceraQueNoEstaAbortaYCierraElPuerto)
{
    DialogosDePrueba dialogos;
    comandera(Opciones{});
    // The date goes to the port before the document is read, so those bytes are already out when
    // the routine aborts; neither closing nor cut follows them.
    dialogos->responder(vbAbort);
    // The id reaches the database as a value: a quote in it finds no document.
    EXPECT_EQ(imprimir(QStringLiteral("Comandera : COCINA"), false, false, QStringLiteral("x' OR '1'='1")),
              T::NormalDerecha + L() + L("05/03/25 21:07"));
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ImprimeEnComandera")));
    // The port was closed: the next ticket opens it again.
    EXPECT_EQ(imprimir(QStringLiteral("Comandera : COCINA"), true, false),
              T::NormalDerecha + L() + L("05/03/25 21:07") + L("MESA:12  Mozo:Juan Pérez Gómez") +
                  cierre("", "** COCINA **\n") + L() + L() + L() + T::Corte);
}

} // namespace

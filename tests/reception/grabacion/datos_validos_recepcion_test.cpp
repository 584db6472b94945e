// The reception's date rule and its whole-reception check before saving (the header boxes again,
// the empty detail, the printable-lines limit, the price floor of every supplies line), on both
// engines.
#include "reception/recepcion_prueba.h"

#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "startup/carga_configuracion.h"
#include "startup/empresa.h"
#include "support/articulo_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Recepcion;

// The reception with the rules of the customer, the number and the lines' codes left out: the test
// writes those boxes and lines as they would stand; the letter's refusal is scripted.
class RecepcionChequeo : public EstadoRecepcion {
public:
    using EstadoRecepcion::EstadoRecepcion;
    // Looked at when the letter is validated, so a test can turn it on after abre() has filled the
    // form.
    bool rechazaLetra = false;
    QStringList validados; // the DataFields validated, in order
    // The replaced rules note the field and leave mError alone, which counts as acceptance; the
    // rest of the check runs with the base class's code.
    void ValidaCuenta(Validacion &v) override { validados << v.campo; }
    void ValidaSucursal(Validacion &v) override { validados << v.campo; }
    void ValidaNumero(Validacion &v) override { validados << v.campo; }
    void ValidaLetra(Validacion &v) override
    {
        // Noted before the refusal, so a refused letter is still the last entry in the list.
        validados << v.campo;
        if (rechazaLetra) {
            // mError stops the whole check, and the message is the text that the test finds in the
            // box shown.
            mError = true;
            v.mensaje = QStringLiteral("El Comprobante Informado ya Existe!!!");
        }
    }
    // Line codes are accepted without a lookup, so codes such as T1 need no row in any table.
    void ValidaArticulo(Validacion &) override {}
    void ValidaTarea(Validacion &) override {}
};

// Gives each test a reception whose header passes, to which it adds lines or one fault. abre()
// builds the form, linea() writes supplies, chequea() runs the whole check and confirmaFecha() the
// date box alone.
class DatosValidosRec : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        ConRecepcion::SetUp();
        ModGlobal::gCondicionIvaEmpresa = 1;
        // The largest discount allowed is 10 %, so a list price of 100 has its floor at 90.
        ModGlobal::gMaxDto = Moneda(10);
        ajuste("CONDIVA", "1");
        ajuste("PIVA", "21");
        // Only the start of the date window is written here; abre() adds the end, so that a test
        // can leave it out.
        ajuste("FECHAOPERDESDE", "01/03/2026");
        for (const char *s : {
                 "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, X_SUC_DEFAULT, "
                 "X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PR', 0, 'X', 'NO', 1, 1, 99999999)",
                 "INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('1', 'Inscripto')",
                 "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, clasepusa) VALUES ('ANA', 'GESTION', '1')",
                 "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, HabilitadoPara, PorcRecargo) "
                 "VALUES "
                 "('  11', 'Contado', 'V', 0)",
             })
            ejecutar(*db, QString::fromLatin1(s));
    }
    void TearDown() override
    {
        // These globals outlive the fixture, so they go back to zero for the tests that follow.
        ModGlobal::gCondicionIvaEmpresa = 0;
        ModGlobal::gMaxDto = Moneda();
        ConRecepcion::TearDown();
    }
    // A new reception with every header box filled; no line.
    void abre(bool conHasta = true)
    {
        if (conHasta)
            ajuste("FECHAOPERHASTA", "31/03/2026");
        // Each call replaces the form, so tests that call abre() in a loop start every case
        // without the lines and error state of the one before.
        f = formulario<RecepcionChequeo>();
        f->Form_Load();
        f->Inicializa();
        f->DetalleOn(true);
        // Written after Inicializa, which puts its own proposals into some of these boxes. The
        // purchase condition is stored as '  11', padded to four characters, while the box holds
        // "11"; the check has to match them.
        const std::pair<const char *, const char *> cajas[] = {
            {"Fecha", "15/03/2026"},  {"CUENTA", "C001"},       {"SUCURSAL", "0001"},
            {"NUMERO", "00000002"},   {"LETRA", "X"},           {"NOMBRE", "Ana"},
            {"DOMICILIO", "Calle 1"}, {"LOCALIDAD", "Rosario"}, {"CODIGOPOSTAL", "2000"},
            {"CONDICIONIVA", "1"},    {"CLASEPR", "1"},         {"IDCOND_CPRA_VTA", "11"},
        };
        for (const auto &[campo, texto] : cajas)
            f->Texto(QString::fromLatin1(campo)) = QString::fromLatin1(texto);
    }
    // A supplies line at row fila: list price 100, quantity 1.
    void linea(int fila, const char *codigo, const char *precio, const char *cantidad = "1")
    {
        GrillaFlex &g = f->MSFlexGrid2;
        if (g.Rows() <= fila)
            g.setRows(fila + 1);
        // The description has blanks around it, which must be gone in the price message. The price
        // typed and the list price are separate columns; the discount is worked out from the two.
        const std::pair<int, QString> celdas[] = {
            {ColArticulo::Codigo, QString::fromLatin1(codigo)},
            {ColArticulo::Descripcion, QStringLiteral(" Tornillo ")},
            {ColArticulo::Unidad, QStringLiteral("UN")},
            {ColArticulo::UnidadBase, QStringLiteral("UN")},
            {ColArticulo::Cantidad, QString::fromLatin1(cantidad)},
            {ColArticulo::PrecioSinIVA, QString::fromLatin1(precio)},
            {ColRecepcion::PrecioLista, QStringLiteral("100")},
        };
        for (const auto &[col, texto] : celdas)
            g.setTextMatrix(fila, col, texto);
    }
    // Comparing whole lists of these checks the number of boxes and their order as well as title,
    // text and icon.
    struct Visto {
        QString titulo, texto;
        int icono;
        bool operator==(const Visto &) const = default;
    };
    // The whole check with the answers given; its result and the boxes shown.
    bool chequea(std::vector<int> respuestas, std::vector<Visto> *vistos = nullptr)
    {
        // Answers are queued before the check starts, one for each box the test expects.
        DialogosDePrueba dialogos;
        for (int r : respuestas)
            dialogos->responder(r);
        const bool ok = f->DatosValidos();
        // The boxes are copied out because the recorder ends with this function. They are
        // appended, so a caller that reuses its list has to empty it first.
        if (vistos)
            for (const auto &d : dialogos->vistos())
                vistos->push_back({d.titulo, d.texto, d.icono});
        // Two rules hold whether the check passes or not: the flag that marks a whole check is
        // down again, and mError is the opposite of the result.
        EXPECT_FALSE(f->mValidandoTodo);
        EXPECT_EQ(f->mError, !ok);
        return ok;
    }
    QStringList confirmaFecha(const char *texto, int cajas)
    {
        CampoRecepcion &caja = f->Campo(QStringLiteral("Fecha"));
        caja.Text = QString::fromLatin1(texto);
        DialogosDePrueba dialogos;
        for (int i = 0; i < cajas; ++i)
            dialogos->responder(vbOK);
        // Runs the rule of this one box. The result lists each box shown as title, bar and text,
        // the form in which FueraDeRango is written.
        f->CampoValida(caja);
        QStringList r;
        for (const auto &d : dialogos->vistos())
            r << d.titulo + u'|' + d.texto;
        return r;
    }
    std::unique_ptr<RecepcionChequeo> f;
};

const QString FueraDeRango = QStringLiteral(
    "Aviso al operador...|La Fecha Ingresada no es válida, verifique el Rango de Fechas Posibles!!!");

TEST_F(DatosValidosRec, LaFechaDentroDeLaVentanaOperativa)
{
    abre();
    // Both ends of the window are accepted. 03/04/2026 tells the reading order: day first it is 3
    // April and falls outside, month first it would be 4 March and pass. Days or months that do
    // not exist get a different message from dates out of range.
    const struct {
        const char *fecha;
        QString mensaje;
    } casos[] = {
        {"01/03/2026", {}},
        {"31/03/2026", {}},
        {"12/03/2026", {}}, // day first: 12 March
        {"03/04/2026", FueraDeRango},
        {"28/02/2026", FueraDeRango},
        {"31/02/2026", QStringLiteral("Aviso al operador...|La Fecha Ingresada no es válida!!!")},
        {"15/13/2026", QStringLiteral("Aviso al operador...|La Fecha Ingresada no es válida!!!")},
        {"mañana", QStringLiteral("Aviso al operador...|La Fecha Ingresada no es válida!!!")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fecha);
        EXPECT_EQ(confirmaFecha(c.fecha, c.mensaje.isEmpty() ? 0 : 1),
                  c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
        EXPECT_EQ(f->mError, !c.mensaje.isEmpty());
    }
}

TEST_F(DatosValidosRec, SinUltimaFechaOperativaNingunaFechaPasa)
{
    abre(false);
    // The date lies well inside March, yet it is refused: the missing end of the window brings up
    // a notice first, and the range message follows.
    const QStringList vistos = confirmaFecha("15/03/2026", 2);
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_TRUE(vistos[0].startsWith(QStringLiteral("AVISO AL OPERADOR|")));
    EXPECT_EQ(vistos[1], FueraDeRango);
    EXPECT_TRUE(f->mError);
}

TEST_F(DatosValidosRec, LaFechaAceptadaTomaLaCotizacion)
{
    // The code is stored padded as '   2', while the form is expected to keep the bare "2".
    ejecutar(*db, QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   2', 'DOLAR')"));
    for (const char *s :
         {"INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2) VALUES ('2026-03-01 00:00:00', 1, "
          "900)",
          "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2) VALUES ('2026-03-10 00:00:00', 1, "
          "950)"})
        ejecutar(*db, QString::fromLatin1(s));
    abre();
    f->CmbMoneda.Items = {QStringLiteral("PESOS"), QStringLiteral("DOLAR")};
    // Index 1 is the second item and stands for currency 2, so the rate comes from the Moneda2
    // column.
    f->CmbMoneda.ListIndex = 1;
    // 5 March takes the rate of 1 March, 900; 12 March takes that of 10 March, 950.
    EXPECT_EQ(confirmaFecha("05/03/2026", 0), QStringList());
    EXPECT_EQ(f->CmbMoneda.ToolTipText, QStringLiteral("Cotización: 900,00"));
    EXPECT_EQ(f->mMonedaCpte, QStringLiteral("2"));
    EXPECT_EQ(confirmaFecha("12/03/2026", 0), QStringList());
    EXPECT_EQ(f->CmbMoneda.ToolTipText, QStringLiteral("Cotización: 950,00"));
    // A refused date keeps the rate of the last accepted one.
    EXPECT_EQ(confirmaFecha("05/04/2026", 1), QStringList{FueraDeRango});
    EXPECT_EQ(f->CmbMoneda.ToolTipText, QStringLiteral("Cotización: 950,00"));
}

TEST_F(DatosValidosRec, UnaRecepcionCompletaPasa)
{
    abre();
    linea(1, "A1", "100");
    std::vector<Visto> vistos;
    // No answer is queued, since a complete reception must pass without showing a box.
    EXPECT_TRUE(chequea({}, &vistos));
    EXPECT_TRUE(vistos.empty());
    // Every header box was validated, in order.
    EXPECT_EQ(f->validados,
              (QStringList{QStringLiteral("CUENTA"), QStringLiteral("SUCURSAL"), QStringLiteral("NUMERO"),
                           QStringLiteral("LETRA"), QStringLiteral("SucursalCuenta")}));
}

TEST_F(DatosValidosRec, UnaLetraRechazadaDetieneElChequeo)
{
    abre();
    f->rechazaLetra = true;
    std::vector<Visto> vistos;
    // No line at all, yet no question: the check ends at the letter.
    EXPECT_FALSE(chequea({vbOK}, &vistos));
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].texto, QStringLiteral("El Comprobante Informado ya Existe!!!"));
    // SucursalCuenta, which follows the letter in a full run, was not reached.
    EXPECT_EQ(f->validados.last(), QStringLiteral("LETRA"));
}

TEST_F(DatosValidosRec, UnDetalleVacioSePreguntaUnaVez)
{
    const Visto pregunta{
        QStringLiteral("Aviso al Operador!!!"),
        QStringLiteral("Atención!!!, no se han informado datos en el detalle del Comprobante, "
                       "¿Es esto Correcto?"),
        vbQuestion};
    // Yes accepts a reception without lines and No refuses it; the question is the same in both
    // cases and comes up once.
    for (int respuesta : {vbYes, vbNo}) {
        SCOPED_TRACE(respuesta);
        abre();
        // A line with a price but no code is no line.
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::PrecioSinIVA, QStringLiteral("5"));
        // Blanks alone do not make a concept, so with the task grid untouched all three grids
        // count as empty.
        f->MSFlexGrid3.setTextMatrix(1, ColOtroConcepto::Detalle, QStringLiteral("  "));
        std::vector<Visto> vistos;
        EXPECT_EQ(chequea({respuesta}, &vistos), respuesta == vbYes);
        EXPECT_EQ(vistos, std::vector<Visto>{pregunta});
    }
}

// The filled lines of the three grids against the printable lines of the "PR" type and letter.
TEST_F(DatosValidosRec, ElLimiteDeLineasDelComprobante)
{
    // The limit itself is allowed: 20 lines pass and 21 do not. A limit of 0 and a missing row
    // both mean that there is no limit.
    const struct {
        int limite; // -1: no row
        int lineas;
        bool pasa;
    } casos[] = {{20, 21, false}, {20, 20, true}, {0, 21, true}, {-1, 21, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.limite << " " << c.lineas);
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIG_IMP_CPTE"));
        if (c.limite >= 0)
            ejecutar(*db,
                     QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('PR', "
                                    "'X', %1)")
                         .arg(c.limite));
        abre();
        // Ten tasks, ten supplies with blank lines among them, the rest other concepts.
        GrillaFlex &t = f->MSFlexGrid1;
        // Eleven rows for ten tasks, because row 0 is not a line.
        t.setRows(11);
        for (int i = 1; i <= 10; ++i)
            t.setTextMatrix(i, ColTarea::Codigo, QStringLiteral("T%1").arg(i));
        // Supplies take rows 2, 4 and so on up to 20. The blank odd rows must not be counted, or
        // the case with 20 lines would go over its limit.
        for (int i = 1; i <= 10; ++i)
            linea(2 * i, "A1", "100");
        GrillaFlex &o = f->MSFlexGrid3;
        // For 21 lines this makes two rows and one concept; for 20 it leaves row 0 alone and the
        // loop below writes nothing.
        o.setRows(c.lineas - 20 + 1);
        for (int i = 1; i <= c.lineas - 20; ++i)
            o.setTextMatrix(i, ColOtroConcepto::Detalle, QStringLiteral("Flete"));
        std::vector<Visto> vistos;
        EXPECT_EQ(chequea(c.pasa ? std::vector<int>{} : std::vector<int>{vbOK}, &vistos), c.pasa);
        // The blank after each opening bracket is part of the expected text. All supplies are at
        // list price, so the price check adds no box of its own.
        const std::vector<Visto> esperados = {
            {QStringLiteral("Aviso al Operador"),
             QStringLiteral("La Cantidad de Lineas del Comprobante ( 21) Supera a las autorizadas desde la "
                            "Asignación de Comprobantes( 20)"),
             vbCritical}};
        EXPECT_EQ(vistos, c.pasa ? std::vector<Visto>{} : esperados);
    }
}

// The save checks the price floor of every line, with the document's discounts: the first line
// refused is shown and stays the current one.
TEST_F(DatosValidosRec, LosPreciosDeLasLineasAlGrabar)
{
    abre();
    f->mTotales().mDescuento = 5;
    linea(1, "A1", "96");
    linea(2, "", "10");
    linea(3, "A3", "10", "0");
    linea(4, "A4", "94");
    linea(5, "A5", "50");
    f->MSFlexGrid2.setRow(1);
    // Typed, 94 is 6 % under the list: it stands.
    f->MSFlexGrid2.setRow(4);
    QString mensaje;
    // Analyses the current row without the document's discount, so 6 % stays within the 10 %
    // allowed; an empty message means the price is accepted.
    f->AnalizaPrecioForzado(mensaje);
    EXPECT_EQ(mensaje, QString());

    std::vector<Visto> vistos;
    EXPECT_FALSE(chequea({vbOK}, &vistos));
    EXPECT_EQ(vistos,
              (std::vector<Visto>{
                  {QStringLiteral("Aviso al Operador!"),
                   QStringLiteral("Articulo: A4 Tornillo\r\nNo se puede ingresar un descuento mayor al 10 "
                                  "%\r\nPrecio de Lista: 100 precio ingresado: 94 dto calculado: 11% El "
                                  "precio no puede ser menor a: 90"),
                   vbInformation}}));
    EXPECT_EQ(f->MSFlexGrid2.Row(), 4);

    // Without the document's discount every line but the last passes.
    f->mTotales().mDescuento = 0;
    // chequea() adds to the list, so the box from the first run has to go before the next count.
    vistos.clear();
    EXPECT_FALSE(chequea({vbOK}, &vistos));
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_TRUE(vistos[0].texto.startsWith(QStringLiteral("Articulo: A5 Tornillo\r\n")));
    EXPECT_EQ(f->MSFlexGrid2.Row(), 5);
    f->MSFlexGrid2.setTextMatrix(5, ColArticulo::PrecioSinIVA, QStringLiteral("100"));
    EXPECT_TRUE(chequea({}));
}

} // namespace

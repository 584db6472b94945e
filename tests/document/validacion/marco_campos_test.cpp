// The field validation frame on a tiny form: the order of the dispatch, the refusals and their one
// exit, a quiet end, a failed step and the code-table check.
#include "document/validacion/marco_campos.h"
#include "platform/ui/botones_vb.h"

#include <gtest/gtest.h>

namespace {

// The texts of a list written "a|b|c" ("" none).
QStringList lista(const char *texto)
{
    const QString t = QString::fromLatin1(texto);
    return t.isEmpty() ? QStringList() : t.split(u'|');
}

using Documento::ControlSuelto;
using Documento::DespachoCampos;

// A form with one early check (an empty text refuses), the dispatch, the common end and one step
// after it; it counts the exit's notices.
struct FormaFalsa {
    bool mError = false;
    QString mensaje;
    QStringList visto;
    int avisos = 0;
    bool validacionFinal = false;
    DespachoCampos<FormaFalsa> despacho;

    void validar(Documento::ControlValidado &c)
    {
        ModGlobal::TrampaErrores t(
            QStringLiteral("CAMPO_VALIDA"),
            [](const ErrorVB &, const std::optional<QString> &) { return int(vbAbort); });
        Documento::PasosCampo paso(t);
        QString dataField;
        paso([&] {
            mError = false;
            dataField = c.DataField().trimmed();
            if (c.Text().isEmpty())
                Documento::rechazarCampo(mError, mensaje, QStringLiteral("Se debe informar el Campo"));
        });
        paso([&] { despacho.despachar(*this, dataField, validacionFinal); });
        paso.finComun(mError);
        paso([&] { visto << QStringLiteral("fin"); });
        paso.salida(mError, [&] { ++avisos; });
    }
};

// Each branch notes its name.
DespachoCampos<FormaFalsa>::Rama nota(const char *nombre)
{
    return [nombre](FormaFalsa &f) { f.visto << QString::fromLatin1(nombre); };
}

FormaFalsa formaConTabla()
{
    FormaFalsa f;
    f.despacho.agregar({QStringLiteral("FECHA")}, nota("fecha"));
    f.despacho.agregar({QStringLiteral("CUENTA"), QStringLiteral("SucursalCuenta")}, nota("cuenta"));
    f.despacho.agregar({QStringLiteral("NUMERO")}); // no branch yet
    f.despacho.agregar({QStringLiteral("OCIMPORTE")}, nota("importe"), true);
    f.despacho.agregar({QStringLiteral("OCIMPORTE"), QStringLiteral("FECHA")}, nota("segunda"));
    return f;
}

TEST(MarcoCampos, ElPrimerEnLaTablaDecideSinDistinguirMayusculas)
{
    const struct {
        const char *dataField;
        bool validacionFinal;
        const char *visto;
    } casos[] = {
        {"fecha", false, "fecha|fin"},           // the later entry naming FECHA never runs
        {"SUCURSALCUENTA", false, "cuenta|fin"}, // the second name of an entry
        {"NUMERO", false, "fin"},                // an entry without a branch: the common end
        {"OTRO", false, "fin"},                  // no entry names it
        {"OCIMPORTE", false, "importe|fin"},
        {"OCIMPORTE", true, "segunda|fin"}, // skipped in the whole-document pass
    };
    for (const auto &c : casos) {
        FormaFalsa f = formaConTabla();
        f.validacionFinal = c.validacionFinal;
        ControlSuelto campo(QStringLiteral("txtfields"), QString::fromLatin1(c.dataField),
                            QStringLiteral("x"));
        f.validar(campo);
        EXPECT_EQ(f.visto, lista(c.visto)) << c.dataField;
        EXPECT_FALSE(f.mError) << c.dataField;
        EXPECT_EQ(f.avisos, 0) << c.dataField;
    }
}

TEST(MarcoCampos, UnaRamaRegistradaPorSuOrden)
{
    FormaFalsa f = formaConTabla();
    f.despacho.registrar(3, nota("numero"));
    f.despacho.registrar(1, {});           // taken out: FECHA goes to the common end
    f.despacho.registrar(9, nota("nada")); // outside the table
    ASSERT_EQ(f.despacho.entradas().size(), 5u);
    ControlSuelto numero(QStringLiteral("txtfields"), QStringLiteral("NUMERO"), QStringLiteral("1"));
    f.validar(numero);
    ControlSuelto fecha(QStringLiteral("txtfields"), QStringLiteral("FECHA"), QStringLiteral("1"));
    f.validar(fecha);
    EXPECT_EQ(f.visto, lista("numero|fin|fin"));
}

TEST(MarcoCampos, UnRechazoDejaLosPasosSiguientesYAvisaUnaVez)
{
    // Early: no branch runs.
    FormaFalsa f = formaConTabla();
    ControlSuelto vacio(QStringLiteral("txtfields"), QStringLiteral("FECHA"));
    f.validar(vacio);
    EXPECT_TRUE(f.mError);
    EXPECT_EQ(f.mensaje, QStringLiteral("Se debe informar el Campo"));
    EXPECT_TRUE(f.visto.isEmpty());
    EXPECT_EQ(f.avisos, 1);

    // A branch that only sets the flag is refused at the common end; one that throws, at once.
    for (bool lanza : {false, true}) {
        FormaFalsa g = formaConTabla();
        g.despacho.registrar(1, [lanza](FormaFalsa &x) {
            x.visto << QStringLiteral("fecha");
            if (lanza)
                Documento::rechazarCampo(x.mError, x.mensaje, QStringLiteral("Fecha invalida"));
            x.mError = true;
            x.mensaje = QStringLiteral("Fecha invalida");
        });
        ControlSuelto fecha(QStringLiteral("txtfields"), QStringLiteral("FECHA"), QStringLiteral("32/13"));
        g.validar(fecha);
        EXPECT_TRUE(g.mError) << lanza;
        EXPECT_EQ(g.mensaje, QStringLiteral("Fecha invalida")) << lanza;
        EXPECT_EQ(g.visto, lista("fecha")) << lanza;
        EXPECT_EQ(g.avisos, 1) << lanza;
    }
}

TEST(MarcoCampos, UnFinSilenciosoNoRechazaYUnPasoFallidoSi)
{
    FormaFalsa f = formaConTabla();
    f.despacho.registrar(1, [](FormaFalsa &x) {
        x.visto << QStringLiteral("fecha");
        Documento::terminarCampo();
    });
    ControlSuelto fecha(QStringLiteral("txtfields"), QStringLiteral("FECHA"), QStringLiteral("1"));
    f.validar(fecha);
    EXPECT_FALSE(f.mError);
    EXPECT_EQ(f.visto, lista("fecha"));
    EXPECT_EQ(f.avisos, 0);

    // A step that raises and that the trap's handler gives up on: the value is refused, and nothing
    // more is said (the handler already answered).
    FormaFalsa g = formaConTabla();
    g.despacho.registrar(1, [](FormaFalsa &) { throw ErrorVB(5, QStringLiteral("falla")); });
    g.validar(fecha);
    EXPECT_TRUE(g.mError);
    EXPECT_TRUE(g.visto.isEmpty());
    EXPECT_EQ(g.avisos, 0);
}

TEST(MarcoCampos, ElCodigoDeTablaPoneLaAyudaYRechazaElQueFalta)
{
    ControlSuelto c(QStringLiteral("txtfields"), QStringLiteral("IDLISTA"), QStringLiteral("0001"));
    bool error = false;
    QString mensaje;
    Documento::comprobarCodigo(c, {false, QString(), QStringLiteral("Lista general")}, error, mensaje);
    EXPECT_EQ(c.ToolTipText, QStringLiteral("Lista general"));
    EXPECT_FALSE(error);
    EXPECT_THROW(Documento::comprobarCodigo(c, {true, QStringLiteral("El campo no existe"), QString()}, error,
                                            mensaje),
                 Documento::RechazoCampo);
    EXPECT_TRUE(error);
    EXPECT_EQ(mensaje, QStringLiteral("El campo no existe"));
    EXPECT_TRUE(c.ToolTipText.isEmpty());
}

} // namespace

// The lookup class's list pickers: a single choice among options, a check list of options and a
// single choice among the lines of a text file, all in the list lookup window without a query.
#include "lookup/lib_clscons3.h"

#include "lookup/formularios_consulta.h"
#include "platform/ini.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "util/archivos_base.h"
#include "util/errores.h"

#include <QFile>

namespace {

// The window is as wide as the widest text in characters, 120 twips each, at most the screen.
constexpr double TwipsPorCaracter = 120;

struct Opcion {
    QString texto;
    bool marcada = false;
    qsizetype largo = 0; // what counts for the window's width
};

// One picker: the list lookup window prepared for a plain list, its rows, its width, shown modally.
// leer takes the results before the window is unloaded.
void mostrarOpciones(const QString &rutina, const QString &Titulo, bool casillas,
                     const QList<Opcion> &opciones,
                     const std::function<void(FormularioConsultaLista &)> &leer)
{
    auto t = ModGlobal::Trampa::silenciosa(rutina);
    std::unique_ptr<FormularioConsultaLista> forma;
    const auto F = [&]() -> FormularioConsultaLista & { return VentanasConsulta::creada(forma); };
    qsizetype ancho = Titulo.size();
    t.paso([&] {
        forma = VentanasConsulta::crearLista();
        F().PrepararOpciones(Titulo, casillas);
    });
    t.paso([&] {
        for (const Opcion &o : opciones) {
            F().AgregarOpcion(o.texto, o.marcada);
            ancho = qMax(ancho, o.largo);
        }
    });
    t.paso([&] {
        const double pantalla = F().AnchoPantalla();
        const double deseado = double(ancho) * TwipsPorCaracter;
        F().setWidth(deseado < pantalla ? deseado : pantalla);
    });
    t.paso([&] { F().MostrarModal(); });
    t.paso([&] { leer(F()); });
    t.paso([&] {
        if (forma)
            forma->Descargar();
        forma.reset();
    });
}

// The options as the pickers list them. A single option is listed too.
QList<Opcion> opcionesDe(const QStringList &Opc, bool conMarca)
{
    QList<Opcion> r;
    for (const QString &o : Opc) {
        if (conMarca)
            r << Opcion{o.mid(1), o.startsWith(u'1'), o.size()};
        else
            r << Opcion{o, false, o.size()};
    }
    return r;
}

} // namespace

QString Lib_ClsCons3::MenuOpciones(const QString &Titulo, const QStringList &Opc)
{
    QString elegida;
    mostrarOpciones(QStringLiteral("MenuOpciones"), Titulo, false, opcionesDe(Opc, false),
                    [&](FormularioConsultaLista &f) { elegida = f.ValorDevuelto.textoNoNulo(); });
    return elegida;
}

QString Lib_ClsCons3::CheckOpciones(const QString &Titulo, const RefColeccion & /*CmpsDevueltos: not used*/,
                                    const QStringList &Opc)
{
    mostrarOpciones(QStringLiteral("CheckOpciones"), Titulo, true, opcionesDe(Opc, true),
                    [&](FormularioConsultaLista &f) { Valores = f.Valores; });
    return QString();
}

QString Lib_ClsCons3::ConsultaDesdeArchivo(const QString &Titulo, QString &QueArchivo,
                                           const QString & /*Separador*/)
{
    if (!ModGlobal::ExisteArchivo(QueArchivo)) {
        Dialogos::MsgBox(QStringLiteral("No existe el archivo ") + QueArchivo +
                             QStringLiteral(" que desea consultar consulta "),
                         vbOKOnly);
        return QString();
    }
    QList<Opcion> lineas;
    {
        // A path that cannot be opened as written lists nothing.
        QFile f(QueArchivo);
        if (f.open(QIODevice::ReadOnly)) {
            QList<QByteArray> partes = f.readAll().split('\n');
            if (!partes.isEmpty() && partes.constLast().isEmpty())
                partes.removeLast();
            for (QByteArray &b : partes) {
                if (b.endsWith('\r'))
                    b.chop(1);
                const QString linea = Ini::desdeAnsi(b);
                lineas << Opcion{linea, false, linea.size()};
            }
        }
    }
    QString elegida;
    mostrarOpciones(QStringLiteral("ConsultaDesdeArchivo"), Titulo, false, lineas,
                    [&](FormularioConsultaLista &f) { elegida = f.ValorDevuelto.textoNoNulo(); });
    return elegida;
}

#include "util/configform.h"

#include "platform/errorvb.h"
#include "platform/ui/tozijix2_ui.h"
#include "platform/valor.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QTableView>
#include <QTreeView>

namespace ModGlobal {

namespace {

enum class Clase { Ninguna, Texto, Check, Opcion, Combo, Lista, VistaLista, Grilla };

Clase claseDe(const QWidget *control)
{
    const QString tipo = Controles::TipoDeControl(control).toUpper();
    static const std::pair<const char16_t *, Clase> tabla[] = {
        {u"TEXTBOX", Clase::Texto},   {u"CHECKBOX", Clase::Check}, {u"OPTIONBUTTON", Clase::Opcion},
        {u"COMBOBOX", Clase::Combo},  {u"LISTBOX", Clase::Lista},  {u"LISTVIEW", Clase::VistaLista},
        {u"KDDBGRID", Clase::Grilla},
    };
    for (const auto &[nombre, clase] : tabla)
        if (tipo == QStringView(nombre))
            return clase;
    return Clase::Ninguna;
}

QString textoBooleano(bool b)
{
    return Valor(b).texto();
}

// The DATAFIELD of a check box or an option button: the array index of a member, else the given text.
QString dataFieldOIndice(const QWidget *control, const QString &sinArreglo)
{
    return ToziJix2::EsArregloDeControles(control) ? QString::number(ToziJix2::IndiceDeControl(control))
                                                   : sinArreglo;
}

QString dataFieldDe(const QWidget *control, Clase clase)
{
    switch (clase) {
    case Clase::Check:
        return dataFieldOIndice(control, Controles::DataFieldDe(control));
    case Clase::Opcion:
        return dataFieldOIndice(control, Controles::NombreDe(control));
    case Clase::Grilla:
        return {};
    default:
        return Controles::DataFieldDe(control);
    }
}

// The inner grid of a grid control: the control itself, or its first table view.
QTableView *grillaInterna(QWidget *control)
{
    if (auto *t = qobject_cast<QTableView *>(control))
        return t;
    return control->findChild<QTableView *>();
}

int columnasDe(const QTableView *grilla)
{
    return grilla && grilla->model() ? grilla->model()->columnCount() : 0;
}

struct Cabecera {
    QHeaderView *vista = nullptr;
    QAbstractItemModel *modelo = nullptr;
    int cantidad() const { return vista && modelo ? modelo->columnCount() : 0; }
    QString texto(int i) const { return modelo->headerData(i, Qt::Horizontal).toString(); }
};
Cabecera cabeceraDe(QWidget *control)
{
    auto *t = qobject_cast<QTreeView *>(control);
    return t ? Cabecera{t->header(), t->model()} : Cabecera{};
}

// A text box that is never stored (see TextoFueraDeConfig).
bool textoExcluido(const QWidget *control)
{
    return TextoFueraDeConfig(Controles::NombreDe(control), ToziJix2::IndiceDeControl(control),
                              Controles::DataFieldDe(control));
}

// The rows of one control in the order they are written; ultimoDataField gets the DATAFIELD the
// pass ends on when the control counts for it.
QList<FilaConfigForm> filasDe(QWidget *control, Clase clase, bool listas, QString &ultimoDataField)
{
    QList<FilaConfigForm> r;
    const QString campo = dataFieldDe(control, clase);
    auto fila = [&](const QString &propiedad, const QString &dataField, const QString &valor) {
        FilaConfigForm f;
        f.tipoObjeto = Controles::TipoDeControl(control);
        f.nombre = Controles::NombreDe(control);
        f.propiedad = propiedad;
        f.dataField = dataField;
        f.valor = valor;
        r << f;
    };
    switch (clase) {
    case Clase::Texto:
        ultimoDataField = campo;
        if (!textoExcluido(control))
            fila(QStringLiteral("Text"), campo, Controles::TextoDe(control));
        break;
    case Clase::Check:
        ultimoDataField = campo;
        fila(QStringLiteral("Value"), campo, QString::number(Controles::ValorCheck(control)));
        break;
    case Clase::Opcion:
        ultimoDataField = campo;
        fila(QStringLiteral("Value"), campo, textoBooleano(Controles::ValorOpcion(control)));
        break;
    case Clase::Combo:
        ultimoDataField = campo;
        fila(QStringLiteral("ListIndex"), campo, QString::number(Controles::ListIndex(control)));
        break;
    case Clase::Lista:
        if (!listas)
            break;
        ultimoDataField = campo;
        if (auto *l = qobject_cast<QListWidget *>(control)) {
            for (int i = 0; i < l->count(); ++i) {
                fila(QStringLiteral("List"), campo, l->item(i)->text());
                fila(QStringLiteral("Selected"), campo, textoBooleano(l->item(i)->isSelected()));
            }
        }
        break;
    case Clase::VistaLista: {
        const Cabecera c = cabeceraDe(control);
        for (int i = 0; i < c.cantidad(); ++i)
            fila(QStringLiteral("ColWidth"), c.texto(i),
                 QString::number(Controles::aTwips(c.vista->sectionSize(i))));
        for (int i = 0; i < c.cantidad(); ++i)
            fila(QStringLiteral("ColPosition"), c.texto(i), QString::number(c.vista->visualIndex(i) + 1));
        if (c.cantidad() > 0)
            ultimoDataField = c.texto(c.cantidad() - 1);
        break;
    }
    case Clase::Grilla: {
        ultimoDataField.clear();
        fila(QStringLiteral("PageSize"), {}, control->property("PageSize").toString());
        fila(QStringLiteral("CamposSel"), {}, control->property("CamposSel").toString());
        const QTableView *g = grillaInterna(control);
        const int columnas = columnasDe(g);
        for (int c = 0; c < columnas; ++c)
            fila(QStringLiteral("ColWidth"), {},
                 c == columnas - 1 ? QStringLiteral("0")
                                   : QString::number(Controles::aTwips(g->columnWidth(c))));
        break;
    }
    case Clase::Ninguna:
        break;
    }
    return r;
}

void restaurar(QWidget *control, Clase clase, const FilaConfigForm &base)
{
    auto valorDe = [&](const QString &propiedad, const QString &dataField) -> std::optional<QString> {
        FilaConfigForm k = base;
        k.tipoObjeto = Controles::TipoDeControl(control);
        k.nombre = Controles::NombreDe(control);
        k.propiedad = propiedad;
        k.dataField = dataField;
        const QStringList v = BuscaConfigForm(k);
        if (v.isEmpty())
            return std::nullopt;
        return v.first();
    };
    const QString campo = dataFieldDe(control, clase);
    switch (clase) {
    case Clase::Texto:
        if (const auto v = valorDe(QStringLiteral("Text"), campo))
            Controles::FijaTexto(control, v->trimmed());
        break;
    case Clase::Check:
        if (const auto v = valorDe(QStringLiteral("Value"), campo))
            Controles::FijaValorCheck(control, int(Valor::Val(*v)));
        break;
    case Clase::Opcion:
        if (const auto v = valorDe(QStringLiteral("Value"), campo))
            Controles::FijaValorOpcion(control, TextoABooleano(v->trimmed(), true));
        break;
    case Clase::Combo: {
        if (Controles::NombreDe(control).compare(u"CboPlantilla", Qt::CaseInsensitive) == 0)
            break;
        if (const auto v = valorDe(QStringLiteral("ListIndex"), campo)) {
            const int indice = int(Valor::Val(*v));
            if (indice > 0)
                Controles::FijaListIndex(control, indice);
        }
        break;
    }
    case Clase::VistaLista: {
        if (control->property("CheckBoxes").toBool())
            break;
        const Cabecera c = cabeceraDe(control);
        for (int i = 0; i < c.cantidad(); ++i)
            if (const auto v = valorDe(QStringLiteral("ColWidth"), c.texto(i)))
                c.vista->resizeSection(i, Controles::aPixeles(Valor::Val(*v)));
        break;
    }
    case Clase::Grilla: {
        if (const auto v = valorDe(QStringLiteral("PageSize"), {}))
            control->setProperty("PageSize", v->trimmed());
        if (const auto v = valorDe(QStringLiteral("CamposSel"), {}))
            control->setProperty("CamposSel", v->trimmed());
        FilaConfigForm k = base;
        k.tipoObjeto = Controles::TipoDeControl(control);
        k.nombre = Controles::NombreDe(control);
        k.propiedad = QStringLiteral("ColWidth");
        const QStringList anchos = BuscaConfigForm(k);
        QTableView *g = grillaInterna(control);
        const int columnas = columnasDe(g);
        int columna = 0;
        for (; columna < anchos.size(); ++columna) {
            QCoreApplication::processEvents();
            // A column that is no longer there ends this control's restore.
            if (columna >= columnas)
                return;
            g->setColumnWidth(columna, Controles::aPixeles(Valor::Val(anchos[columna])));
        }
        if (columna > 0)
            g->setColumnWidth(columna - 1, 0);
        break;
    }
    case Clase::Lista:
    case Clase::Ninguna:
        break;
    }
}

// The DATAFIELD a restore pass ends on: that of the last text box, check box, option button, combo
// box or grid.
QString ultimoDataFieldRestauracion(const QList<QWidget *> &controles)
{
    QString ultimo;
    for (QWidget *control : controles) {
        const Clase clase = claseDe(control);
        if (clase == Clase::Texto || clase == Clase::Check || clase == Clase::Opcion ||
            clase == Clase::Combo || clase == Clase::Grilla)
            ultimo = dataFieldDe(control, clase);
    }
    return ultimo;
}

} // namespace

void GuardaConfigForm(QWidget *formulario, const QString &sufijo, const QString &filtro, bool listas)
{
    if (!formulario)
        return;
    const QString nombreForm = Controles::NombreDe(formulario);
    const QString formKey = nombreForm + sufijo;
    const QString usuario = UsuarioConfigForm(sufijo);

    QList<FilaConfigForm> filas;
    QString ultimoDataField;
    for (QWidget *control : Controles::ControlesDe(formulario)) {
        const Clase clase = claseDe(control);
        if (clase == Clase::Ninguna)
            continue;
        for (const FilaConfigForm &f : filasDe(control, clase, listas, ultimoDataField))
            if (FiltroConfigAcepta(filtro, f.nombre, f.tipoObjeto))
                filas << f;
    }
    if (sufijo.isEmpty() && FiltroConfigAcepta(filtro, nombreForm, nombreForm)) {
        const Controles::Posicion p = Controles::PosicionDe(formulario);
        const std::pair<const char16_t *, double> propias[] = {
            {u"Top", p.Top}, {u"Left", p.Left}, {u"Width", p.Width}, {u"Height", p.Height}};
        for (const auto &[propiedad, valor] : propias)
            filas << FilaConfigForm{{},
                                    {},
                                    nombreForm,
                                    nombreForm,
                                    QString::fromUtf16(propiedad),
                                    ultimoDataField,
                                    QString::number(valor)};
    }

    ReemplazaConfigForm(formKey, usuario, filtro, std::move(filas));
}

void RecuperaConfigForm(QWidget *formulario, const QString &sufijo, const QString &filtro)
{
    if (!formulario)
        return;
    const QString nombreForm = Controles::NombreDe(formulario);
    FilaConfigForm base;
    base.formulario = nombreForm + sufijo;
    base.usuario = UsuarioConfigForm(sufijo);

    const QList<QWidget *> controles = Controles::ControlesDe(formulario);
    for (QWidget *control : controles) {
        const Clase clase = claseDe(control);
        if (clase == Clase::Ninguna)
            continue;
        if (!filtro.isEmpty() && filtro.compare(Controles::NombreDe(control), Qt::CaseInsensitive) != 0)
            continue;
        try {
            restaurar(control, clase, base);
        } catch (const ErrorVB &) {
            // This control keeps the rest of its state; the next one is restored.
        }
    }
    if (!sufijo.isEmpty())
        return;
    try {
        FilaConfigForm k = base;
        k.tipoObjeto = nombreForm;
        k.nombre = nombreForm;
        k.dataField = ultimoDataFieldRestauracion(controles);
        auto valor = [&](const QString &propiedad, double &destino) {
            k.propiedad = propiedad;
            const QStringList v = BuscaConfigForm(k);
            if (!v.isEmpty())
                destino = float(Valor::Val(v.first()));
        };
        Controles::Posicion p = Controles::PosicionDe(formulario);
        valor(QStringLiteral("Top"), p.Top);
        valor(QStringLiteral("Left"), p.Left);
        const int borde = Controles::BordeDe(formulario);
        if (borde != 1 && borde != 3 && borde != 4) {
            valor(QStringLiteral("Width"), p.Width);
            valor(QStringLiteral("Height"), p.Height);
        }
        Controles::FijaPosicion(formulario, AjustaAPantallaConfig(p, Controles::PantallaDe(formulario)));
    } catch (const ErrorVB &) {
        // A position that cannot be read or set leaves the form where it opened.
    }
}

} // namespace ModGlobal

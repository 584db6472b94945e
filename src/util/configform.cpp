#include "util/configform.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/tozijix2_ui.h"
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

QString literal(const QString &texto)
{
    return DB_Dll::SQLValue(Valor(texto));
}
QString clave(const QString &texto)
{
    return literal(ToziJix2::AjustaLargo(texto, AnchoClaveConfig));
}
QString claveFormulario(const QString &texto)
{
    return literal(ToziJix2::AjustaLargo(texto, AnchoFormularioConfig));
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

// A text box that is never stored: member 0 of "Txtfields" holding a code, an account or an "ID..."
bool textoExcluido(const QWidget *control)
{
    if (Controles::NombreDe(control).compare(u"Txtfields", Qt::CaseInsensitive) != 0 ||
        ToziJix2::IndiceDeControl(control) != 0)
        return false;
    const QString campo = Controles::DataFieldDe(control);
    return ToziJix2::EstaEnLista(Valor(campo), {QStringLiteral("Codigo"), QStringLiteral("Cuenta")}) ||
           ToziJix2::EstaEnLista(Valor(campo.left(2)), {QStringLiteral("ID")});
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

// Runs one statement on the main connection; false when it failed.
bool ejecutar(DB_Dll &db, QString sql)
{
    long afectados = 0;
    db.EjecutaConsultaSQL(sql, afectados);
    return db.gCnn().Errors().Count() == 0;
}

// The stored values of a key in id order; empty when none.
QStringList buscar(const FilaConfigForm &clave)
{
    QStringList valores;
    DB_Dll &db = gDB_Dll();
    if (!db.gOpenFlag)
        return valores;
    QString sql = SqlBuscaConfigForm(clave);
    ADODB::Recordset rs;
    db.AbrirRecordset(sql, rs);
    if (rs.State() != ADODB::adStateOpen)
        return valores;
    for (; !rs.Eof(); rs.MoveNext())
        valores << rs.Fields(QStringLiteral("VALOR")).Value().textoNoNulo();
    db.CierraRecordset(rs);
    return valores;
}

void restaurar(QWidget *control, Clase clase, const FilaConfigForm &base)
{
    auto valorDe = [&](const QString &propiedad, const QString &dataField) -> std::optional<QString> {
        FilaConfigForm k = base;
        k.tipoObjeto = Controles::TipoDeControl(control);
        k.nombre = Controles::NombreDe(control);
        k.propiedad = propiedad;
        k.dataField = dataField;
        const QStringList v = buscar(k);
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
        const QStringList anchos = buscar(k);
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

bool filtroAcepta(const QString &filtro, const QString &nombre, const QString &tipo)
{
    return filtro.isEmpty() || filtro.compare(nombre, Qt::CaseInsensitive) == 0 ||
           filtro.compare(tipo, Qt::CaseInsensitive) == 0;
}

} // namespace

QString UsuarioConfigForm(const QString &sufijo)
{
    return sufijo.contains(u'@') ? QString() : gUsuarioLogeado;
}

QString SqlBorraConfigForm(const QString &formulario, const QString &usuario, const QString &filtro)
{
    QString sql = QStringLiteral("DELETE FROM TA_CONFIG_FORM WHERE FORMULARIO = ") + literal(formulario) +
                  QStringLiteral(" AND USUARIO = ") + literal(usuario);
    if (!filtro.isEmpty())
        sql += QStringLiteral(" AND NOMBRE = ") + literal(filtro);
    return sql;
}

QString SqlInsertaConfigForm(const FilaConfigForm &f)
{
    return QStringLiteral("INSERT INTO TA_CONFIG_FORM (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, "
                          "DATAFIELD, VALOR) VALUES (") +
           claveFormulario(f.formulario) + u',' + clave(f.usuario) + u',' + clave(f.tipoObjeto) + u',' +
           clave(f.nombre) + u',' + clave(f.propiedad) + u',' + clave(f.dataField) + u',' + literal(f.valor) +
           u')';
}

QString SqlBuscaConfigForm(const FilaConfigForm &k)
{
    return QStringLiteral("SELECT * FROM TA_CONFIG_FORM WITH (NOLOCK) WHERE FORMULARIO = ") +
           claveFormulario(k.formulario) + QStringLiteral(" AND USUARIO = ") + clave(k.usuario) +
           QStringLiteral(" AND TIPOOBJETO = ") + clave(k.tipoObjeto) + QStringLiteral(" AND NOMBRE = ") +
           clave(k.nombre) + QStringLiteral(" AND DATAFIELD = ") + clave(k.dataField) +
           QStringLiteral(" AND PROPIEDAD = ") + clave(k.propiedad) + QStringLiteral(" ORDER BY id");
}

Controles::Posicion AjustaAPantallaConfig(Controles::Posicion p, const Controles::Pantalla &pantalla)
{
    p = Controles::DentroDePantalla(p, pantalla);
    if (p.Width < MinimoFormConfig)
        p.Width = MinimoFormConfig;
    if (p.Height < MinimoFormConfig)
        p.Height = MinimoFormConfig;
    return p;
}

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
            if (filtroAcepta(filtro, f.nombre, f.tipoObjeto))
                filas << f;
    }
    if (sufijo.isEmpty() && filtroAcepta(filtro, nombreForm, nombreForm)) {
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

    DB_Dll &db = gDB_Dll();
    if (!db.gOpenFlag)
        return;
    try {
        ADODB::Transaccion tx(db.gCnn());
        if (!ejecutar(db, SqlBorraConfigForm(formKey, usuario, filtro)))
            return;
        for (FilaConfigForm &f : filas) {
            f.formulario = formKey;
            f.usuario = usuario;
            if (!ejecutar(db, SqlInsertaConfigForm(f)))
                return;
        }
        tx.commit();
    } catch (const ErrorVB &) {
        // Saving is silent: the transaction is rolled back and the stored layout stays.
    }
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
            const QStringList v = buscar(k);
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
    }
}

} // namespace ModGlobal

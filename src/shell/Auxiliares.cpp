#include "Auxiliares.h"

#include "Sessao.h"
#include "platform/Mensagens.h"

#include <QFileInfo>
#include <limits>

// --- Row arrays and ids ---

void CarregaGridMatriz(Consulta& consulta, MatrizGrid& matriz, const QList<TipoValor>& tipos)
{
    const int campos = consulta.colunas();
    // Sized once, to the exact row count, before copying.
    matriz.redimensiona(campos, 0);
    consulta.primeiro();
    const int n = consulta.quantidade();
    if (n == 0) return;
    matriz.redimensiona(campos, n);
    for (int r = 1; r <= n; ++r, consulta.proximo())
        for (int c = 0; c < campos; ++c) {
            const QVariant v = consulta.valor(c);
            matriz.define(c, r, c < tipos.size() ? ValorDoCampo(tipos.at(c), v) : v);
        }
}

void CarregaGridMatriz(const Banco& banco, const QString& sql, MatrizGrid& matriz,
                       const QVariantList& parametros, const QList<TipoValor>& tipos)
{
    Consulta consulta = banco.consulta(sql, parametros);
    CarregaGridMatriz(consulta, matriz, tipos);
}

int ProximoCodigo(const Banco& banco, const QString& tabela, const QString& coluna)
{
    // A column of digits kept as text ("001") counts as a number.
    const QVariant maior = banco.escalar(QStringLiteral("SELECT MAX(CAST(%1 AS INTEGER)) FROM %2")
                                             .arg(Identificador(coluna), Identificador(tabela)));
    if (maior.isNull()) return 1;
    const qint64 proximo = maior.toLongLong() + 1;
    if (proximo > std::numeric_limits<qint32>::max() ||
        proximo < std::numeric_limits<qint32>::min())
        throw Erro(QStringLiteral("VADU"), 6, QStringLiteral("Estouro"));
    return int(proximo);
}

QString TextoErroProximoCodigo(const QString& tabela)
{
    return QStringLiteral("Erro Carregando Código ") + tabela;
}

int ProximoCodigo(const Banco& banco, const QString& tabela, const QString& coluna,
                  const FalhaRotina& falha)
{
    try {
        return ProximoCodigo(banco, tabela, coluna);
    } catch (const std::exception& e) {
        if (falha) falha(TextoErroProximoCodigo(tabela), e);
        return 0;
    }
}

QString RetornaMensagem(const Banco& banco, long codigo)
{
    const QVariant d =
        banco.escalar(QStringLiteral("SELECT descricao FROM tabMensagem WHERE codigo = ?"),
                      {QVariant::fromValue(qint64(codigo))});
    if (d.isNull()) {
        const bool existe = banco
                                .escalar(QStringLiteral("SELECT count(*) FROM tabMensagem "
                                                        "WHERE codigo = ?"),
                                         {QVariant::fromValue(qint64(codigo))})
                                .toLongLong() > 0;
        if (!existe) return QStringLiteral("Erro não cadastrado");
    }
    return d.toString();
}

// --- Files ---

bool ArquivoExiste(const QString& caminho)
{
    if (caminho.isEmpty()) return false;
    const QFileInfo f(caminho);
    return f.exists() && f.isFile() && !f.isHidden();
}

bool ExisteTabelaNoArquivo(const QString& tabela, const QString& caminho)
{
    // Opening a missing path would create an empty database: refuse it instead.
    if (!QFileInfo(caminho).isFile())
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("Arquivo não encontrado: %1").arg(caminho));
    Banco b = Banco::abre(caminho);
    const bool existe = b.tabelas().contains(tabela, Qt::CaseInsensitive);
    b.fecha();
    return existe;
}

// --- Combo entries ---

QList<ItemCombo> ItensCombo(const Banco& banco, const QString& sql, const QVariantList& parametros,
                            bool codigo, QString* erro)
{
    QList<ItemCombo> itens;
    if (erro) erro->clear();
    auto falha = [&](const QString& d) {
        if (erro) *erro = d;
        return itens;
    };
    try {
        Consulta c = banco.consulta(sql, parametros);
        const QString usoNulo = QStringLiteral("Uso inválido de Nulo");
        for (; !c.eof(); c.proximo()) {
            const QVariant id = c.valor(0);
            const QVariant texto = c.valor(1);
            if (id.isNull() || texto.isNull()) return falha(usoNulo);
            bool ok = false;
            const qint64 dado = id.toLongLong(&ok);
            if (!ok || dado > std::numeric_limits<qint32>::max() ||
                dado < std::numeric_limits<qint32>::min())
                return falha(QStringLiteral("Tipo incompatível"));
            ItemCombo item;
            item.dado = qint32(dado);
            item.texto = texto.toString();
            if (codigo) {
                const QVariant terceiro = c.valor(2);
                if (terceiro.isNull()) return falha(usoNulo);
                item.texto += QStringLiteral(" - ") + terceiro.toString();
            }
            itens.append(item);
        }
    } catch (const Erro& e) {
        return falha(e.descricao());
    } catch (const std::exception& e) {
        return falha(QString::fromLocal8Bit(e.what()));
    }
    return itens;
}

// --- HTML lists ---

QString CodificaHTML(const QString& texto)
{
    static const QList<QPair<QChar, QString>> entidades = {
        {u'Á', QStringLiteral("&Aacute;")}, {u'á', QStringLiteral("&aacute;")},
        {u'Â', QStringLiteral("&Acirc;")},  {u'â', QStringLiteral("&acirc;")},
        {u'À', QStringLiteral("&Agrave;")}, {u'à', QStringLiteral("&agrave;")},
        {u'Å', QStringLiteral("&Aring;")},  {u'å', QStringLiteral("&aring;")},
        {u'Ã', QStringLiteral("&Atilde;")}, {u'ã', QStringLiteral("&atilde;")},
        {u'Ä', QStringLiteral("&Auml;")},   {u'ä', QStringLiteral("&auml;")},
        {u'Æ', QStringLiteral("&AElig;")},  {u'æ', QStringLiteral("&aelig;")},
        {u'É', QStringLiteral("&Eacute;")}, {u'é', QStringLiteral("&eacute;")},
        {u'Ê', QStringLiteral("&Ecirc;")},  {u'ê', QStringLiteral("&ecirc;")},
        {u'È', QStringLiteral("&Egrave;")}, {u'è', QStringLiteral("&egrave;")},
        {u'Ë', QStringLiteral("&Euml;")},   {u'ë', QStringLiteral("&euml;")},
        {u'Í', QStringLiteral("&Iacute;")}, {u'í', QStringLiteral("&iacute;")},
        {u'Î', QStringLiteral("&Icirc;")},  {u'î', QStringLiteral("&icirc;")},
        {u'Ì', QStringLiteral("&Igrave;")}, {u'ì', QStringLiteral("&igrave;")},
        {u'Ó', QStringLiteral("&Oacute;")}, {u'ó', QStringLiteral("&oacute;")},
        {u'Ô', QStringLiteral("&Ocirc;")},  {u'ô', QStringLiteral("&ocirc;")},
        {u'Ò', QStringLiteral("&Ograve;")}, {u'ò', QStringLiteral("&ograve;")},
        {u'Õ', QStringLiteral("&Otilde;")}, {u'õ', QStringLiteral("&otilde;")},
        {u'Ú', QStringLiteral("&Uacute;")}, {u'ú', QStringLiteral("&uacute;")},
        {u'Û', QStringLiteral("&Ucirc;")},  {u'û', QStringLiteral("&ucirc;")},
        {u'Ù', QStringLiteral("&Ugrave;")}, {u'ù', QStringLiteral("&ugrave;")},
        {u'Ü', QStringLiteral("&Uuml;")},   {u'ü', QStringLiteral("&uuml;")},
        {u'Ç', QStringLiteral("&Ccedil;")}, {u'ç', QStringLiteral("&ccedil;")},
        {u'Ñ', QStringLiteral("&Ntilde;")}, {u'ñ', QStringLiteral("&ntilde;")},
        {u'–', QStringLiteral("&mdash;")},
    };
    QString r;
    r.reserve(texto.size() + 16);
    for (const QChar ch : texto) {
        bool trocado = false;
        for (const auto& [letra, entidade] : entidades)
            if (ch == letra) {
                r += entidade;
                trocado = true;
                break;
            }
        if (!trocado) r += ch;
    }
    return r;
}

QString MontaCabecalhoHTML(const QString& titulo)
{
    const QStringList pecas = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html>"),
        QStringLiteral("    <head>"),
        QStringLiteral("        <meta charset=\"utf-8\">"),
        QStringLiteral("        <title>Orbemar do Almedra - ZEL/QZ - ") + CodificaHTML(titulo) +
            QStringLiteral("</title>"),
        QStringLiteral("        <link href=\"css/bootstrap.min.css\" rel=\"stylesheet\">"),
        QStringLiteral("        <link href=\"css/roboto.min.css\" rel=\"stylesheet\">"),
        QStringLiteral(
            "        <link href=\"css/material-fullpalette.min.css\" rel=\"stylesheet\">"),
        QStringLiteral("        <link href=\"css/ripples.min.css\" rel=\"stylesheet\">"),
        QStringLiteral("        <link href=\"css/snackbar.min.css\" rel=\"stylesheet\">"),
        QStringLiteral("        <meta name=\"viewport\" content=\"width=device-width, "
                       "initial-scale=1\">"),
        QStringLiteral("        <style>"),
        // The documentation-page theme.
        QStringLiteral("            body { padding-top: 10px; padding-left: 20px; "
                       "padding-right: 20px; }"),
        QStringLiteral("            #banner { border-bottom: none; margin-top: -20px; }"),
        QStringLiteral("            #banner h1 { font-size: 60px; line-height: 1; "
                       "letter-spacing: -1px; }"),
        QStringLiteral("            .page-header { margin-top: 20px; }"),
        QStringLiteral("            .bs-docs-section { margin-top: 8em; }"),
        QStringLiteral("            .bs-component { position: relative; }"),
        QStringLiteral("            .bs-component .modal { position: relative; top: auto; "
                       "right: auto; left: auto; bottom: auto; z-index: 1; display: block; }"),
        QStringLiteral("            .bs-component .modal-dialog { width: 90%; }"),
        QStringLiteral("            #source-button { position: absolute; top: 0; right: 0; "
                       "z-index: 100; font-weight: bold; padding: 5px 10px; }"),
        QStringLiteral("            .progress { margin-bottom: 10px; }"),
        QStringLiteral("            footer { margin: 5em 0; }"),
        QStringLiteral("            footer li { float: left; margin-right: 1.5em; "
                       "margin-bottom: 1.5em; }"),
        QStringLiteral("            footer p { clear: left; margin-bottom: 0; }"),
        QStringLiteral("            .splash { padding: 4em 0 0; text-align: center; }"),
        QStringLiteral("            .splash h1 { font-size: 4em; }"),
        QStringLiteral("            .splash #social { margin: 2em 0; }"),
        QStringLiteral("            .section-tout { padding: 4em 0 3em; }"),
        QStringLiteral("            .section-tout .fa { margin-right: 0.5em; }"),
        QStringLiteral("            .section-tout p { margin-bottom: 3em; }"),
        QStringLiteral("            .section-preview { padding: 4em 0 4em; }"),
        QStringLiteral("            .section-preview .preview { margin-bottom: 4em; "
                       "background-color: #FFF; }"),
        QStringLiteral("            .section-preview .preview .image { position: relative; }"),
        QStringLiteral("            .section-preview .preview .options { padding: 1em 2em 2em; "
                       "border-top: 1px solid rgba(0,0,0,0.125); text-align: center; }"),
        QStringLiteral("            .sponsor { text-align: center; }"),
        QStringLiteral("            .sponsor a:hover { text-decoration: none; }"),
        QStringLiteral("            @media (max-width: 767px) { #banner { margin-bottom: 2em; "
                       "text-align: center; } }"),
        QStringLiteral("            @media (max-width: 767px) { .splash { padding-top: 2em; } "
                       ".section-tout { padding: 2em 0 1em; } }"),
        // Rules fixed by value.
        QStringLiteral("            .infobox .btn-sup { color: rgba(0,0,0,0.5); "
                       "font-weight: bold; font-size: 15px; line-height: 30px; }"),
        QStringLiteral("            .infobox .btn-sup img { opacity: 0.5; height: 30px; }"),
        QStringLiteral("            .infobox .btn-sup span { padding-left: 10px; "
                       "position: relative; top: 2px; }"),
        QStringLiteral("            .icons-material .row { margin-bottom: 20px; }"),
        QStringLiteral("            .icons-material .col-xs-2 { text-align: center; }"),
        QStringLiteral("            .icons-material i { font-size: 34pt; }"),
        QStringLiteral("            .icon-preview { display: inline-block; padding: 10px; "
                       "margin: 10px; background: #D5D5D5; border-radius: 3px; "
                       "cursor: pointer; }"),
        QStringLiteral("            .icon-preview span { display: none; position: absolute; "
                       "background: black; color: #EEE; padding: 5px 8px; "
                       "font-size: 15px; font-family: Roboto; border-radius: 2px; "
                       "z-index: 10; }"),
        QStringLiteral("            .icon-preview:hover i { color: #4285f4; }"),
        QStringLiteral("            .icon-preview:hover span { display: block; cursor: text; }"),
        QStringLiteral("            #logo { background-image: url(\"imgs/logoPagina.png\"); "
                       "width: 423px; height: 68px; columns: 3; }"),
        QStringLiteral("            .vazio { text-align: center; color: #f00; }"),
        QStringLiteral("            .table > tbody > tr > td, .table > tfoot > tr > td, "
                       ".table > thead > tr > td { font-size: 14px; }"),
        QStringLiteral("        </style>"),
        QStringLiteral("    </head>"),
        QStringLiteral("    <body>"),
        QStringLiteral("   <div id=\"logo\"></div>"),
        QStringLiteral("   <div id=\"informacoesOrgao\"></div>"),
    };
    return pecas.join(QString());
}

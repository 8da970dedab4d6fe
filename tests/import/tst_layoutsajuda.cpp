// The help page of the import files' layouts (Ajuda/layouts.html) is made from the
// importers' own layouts: every import of the menu, its header rules, each record
// type's fields with their columns, width and form, so that a body's accounting
// system can be made to write the file, and the page cannot say other than what the
// import reads. The test makes the page and compares it with the shipped one;
// with VADU_ESCREVE_AJUDA=1 it writes the page instead.
#include "annexes/annex01/ImportacaoAnexo01Despesa.h"
#include "annexes/annex01/ImportacaoAnexo01Receita.h"
#include "annexes/annex14/ImportacaoAnexo14.h"
#include "annexes/annex27/ImportacaoAnexo27.h"
#include "annexes/registers/ImportacaoAnexo25.h"
#include "descriptions/Descricoes.h"
#include "import/ImportaGenerico.h"
#include "shell/Sessao.h"
#include "shell/TabelaAnexos.h"
#include "support/CaminhosTeste.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace TabelaAnexos;

namespace {

// The page in the source tree, so that writing it changes the file that is shipped.
QString Pagina()
{
    return CaminhosTeste::Fonte(QStringLiteral("Ajuda/layouts.html"));
}

// One import of the menu: where it is, its importer and what its record types hold.
struct Secao
{
    // The id of the section in the page. It is also the key into TiposDe, NotaDe and
    // FormaConhecida and the start of the tables' ids, so changing one means changing those tables
    // and the links to it.
    QString ancora;
    QString titulo;
    // Already HTML, with its "&gt;" separators; SecaoDaPagina puts it in as it is, while titulo
    // and nota are plain text escaped there.
    QString menu;
    // A function and not an importer, because the layouts depend on the session's body: LeiautesDe
    // calls it once for a municipal body and once for a state one.
    std::function<ImportadorAnexo(const Sessao&)> importador;
    // The record types by their character in column 1, each with what it holds; none:
    // every detail line has the same fields.
    QList<std::pair<QChar, QString>> tipos{};
    QString nota{};
};

// The import windows the menu opens by name, and their importers.
// Their questions and boxes are not asked: the page reads only the layouts.
std::function<ImportadorAnexo(const Sessao&)> ImportadorDaJanela(const QString& janela)
{
    // The empty arguments stand for the questions an import would ask. A new import window needs
    // its line here, or cadaImportacaoETipo finds fewer sections than menu items.
    static const QHash<QString, std::function<ImportadorAnexo(const Sessao&)>> janelas = {
        {QStringLiteral("frmImpAnexo1R"),
         [](const Sessao& s) { return ImportadorAnexo01ReceitaDaSessao(s, {}); }},
        {QStringLiteral("frmImpAnexo1D"),
         [](const Sessao& s) { return ImportadorAnexo01DespesaDaSessao(s, {}, {}); }},
        {QStringLiteral("frmImpAnexo25"), &ImportadorDoAnexo25},
        {QStringLiteral("frmImpAnexo27Pessoal"),
         [](const Sessao& s) { return ImportadorAnexo27DaSessao(s, {}); }},
    };
    // An unknown window gives an empty function, which Secoes tests before using it.
    return janelas.value(janela);
}

// What the record types of an import hold, where its lines are not all alike.
QList<std::pair<QChar, QString>> TiposDe(const QString& ancora)
{
    using T = QList<std::pair<QChar, QString>>;
    // Written by hand, but held to the layouts by cadaImportacaoETipo in both directions: a type
    // with fields of its own must be here, and a type that is here must have fields.
    static const QHash<QString, T> tipos = {
        {QStringLiteral("anexo01-receita"),
         T{{u'1', QStringLiteral("Fonte de recursos")}, {u'2', QStringLiteral("Receita")}}},
        {QStringLiteral("anexo01-despesa"), T{{u'1', QStringLiteral("Programa")},
                                              {u'2', QStringLiteral("Projeto/atividade")},
                                              {u'3', QStringLiteral("Unidade orçamentária")},
                                              {u'4', QStringLiteral("Despesa")}}},
        {QStringLiteral("anexo04"),
         T{{u'1', QStringLiteral("Linha de receita, os quatro valores")},
           {u'2', QStringLiteral("Linha de receita, os quatro valores")},
           {u'3', QStringLiteral("Linha de despesa")},
           {u'4', QStringLiteral("Linha de despesa")},
           {u'5', QStringLiteral("Linha de receita, só a previsão inicial")},
           {u'6', QStringLiteral("Linha de receita, só o último valor")},
           {u'7', QStringLiteral("Linha de receita, os dois últimos valores")}}},
        {QStringLiteral("anexo12"),
         T{{u'1', QStringLiteral("Receitas e despesas com saúde")},
           {u'2', QStringLiteral("Restos a pagar")},
           {u'3', QStringLiteral("Controle dos restos a pagar cancelados")},
           {u'4', QStringLiteral("Controle da diferença do limite")}}},
        {QStringLiteral("anexo13"),
         T{{u'3', QStringLiteral("Contrato")}, {u'4', QStringLiteral("Aditivo")}}},
        {QStringLiteral("anexo14"),
         T{{u'1', QStringLiteral("Empenho")},
           {u'2', QStringLiteral("Liquidação")},
           {u'3', QStringLiteral("Pagamento")},
           {u'4', QStringLiteral("Anulação de empenho")},
           {u'5', QStringLiteral("Anulação de liquidação")},
           {u'6', QStringLiteral("Anulação de pagamento")},
           {u'7', QStringLiteral("Reforço de empenho")},
           {u'8', QStringLiteral("Pagamento das empresas regidas pela Lei 6.404/76")}}},
        {QStringLiteral("anexo15"),
         T{{u'1', QStringLiteral("Linha do demonstrativo")},
           {u'2', QStringLiteral("Linha por ente consorciado")},
           {u'3', QStringLiteral("Despesa executada por meio de consórcio público")}}},
        {QStringLiteral("anexo21"), T{{u'1', QStringLiteral("Transferência")},
                                      {u'2', QStringLiteral("Execução")},
                                      {u'3', QStringLiteral("Aditivo")}}},
        {QStringLiteral("anexo25"),
         T{{u'1', QStringLiteral("Concessão")}, {u'2', QStringLiteral("Prestação de contas")}}},
        {QStringLiteral("anexo27"), T{{u'2', QStringLiteral("Cargo")},
                                      {u'3', QStringLiteral("Lotação")},
                                      {u'4', QStringLiteral("Nível funcional")},
                                      {u'7', QStringLiteral("Pessoa")},
                                      {u'8', QStringLiteral("Folha do bimestre")}}},
        {QStringLiteral("anexo28"), T{{u'1', QStringLiteral("Aquisição")},
                                      {u'2', QStringLiteral("Locação")},
                                      {u'3', QStringLiteral("Cessão")},
                                      {u'4', QStringLiteral("Veículo")}}},
    };
    // An anchor that is not in the table gives an empty list, and the section then has a single
    // table for all its detail lines.
    return tipos.value(ancora);
}

// What an import's tables alone do not say.
QString NotaDe(const QString& ancora)
{
    // Nothing compares these notes with the importers, so a change in the rules they tell has to
    // be made here by hand.
    static const QHash<QString, QString> notas = {
        {QStringLiteral("anexo05"), QStringLiteral("As 22 linhas do demonstrativo vêm todas e em "
                                                   "ordem: a linha de detalhe n tem o número n nas "
                                                   "colunas 3 e 4.")},
        {QStringLiteral("anexo14"),
         QStringLiteral(
             "Nos órgãos estaduais (fora as empresas regidas pela Lei 6.404/76 e os órgãos "
             "excetuados), o "
             "pagamento e a sua anulação trazem uma coluna a mais antes do número do documento de "
             "pagamento: os campos que vêm depois dela andam uma coluna. O reforço (tipo 7) é um "
             "empenho a mais com o processo, o procedimento, o recibo e a nota do empenho que "
             "reforça. O tipo 8 é o das empresas regidas pela Lei 6.404/76, que não têm empenhos "
             "nem liquidações: a primeira linha dele num órgão que não é uma delas pergunta se o "
             "órgão passa a ser, e os empenhos e liquidações gravados são excluídos.")},
    };
    return notas.value(ancora);
}

// Every import the menu offers, in the menu's order.
QList<Secao> Secoes(const Sessao& sessao)
{
    QList<Secao> r;
    for (const Item& i : Itens()) {
        if (i.menu != Menu::Importacao) continue;
        // The caption without the accelerator mark and the dots: "&Pessoas..." becomes "Pessoas".
        const QString legenda =
            QString(i.legenda).remove(u'&').remove(QStringLiteral("...")).trimmed();
        Secao s;
        s.menu = QStringLiteral("Importação de Dados &gt; ");
        // pai has the form name(index): the part before the parenthesis is the name, and the rest,
        // as "3)", loses its last character and gives 3. An index must be there, as chopped(1)
        // needs a character to take. If Procura finds no such item, the path goes without the
        // parent.
        if (!i.pai.isEmpty())
            if (const Item* pai =
                    Procura(i.pai.section(u'(', 0, 0), i.pai.section(u'(', 1).chopped(1).toInt()))
                s.menu +=
                    QString(pai->legenda).remove(u'&').remove(QStringLiteral("...")).trimmed() +
                    QStringLiteral(" &gt; ");
        s.menu += legenda.toHtmlEscaped();
        // A window counts as an import only when ImportadorDaJanela knows it.
        if (i.acao == Acao::Janela && ImportadorDaJanela(i.alvo)) {
            s.importador = ImportadorDaJanela(i.alvo);
            // The revenue and expenditure windows belong to the same annex, so the number would
            // give both the same anchor; they have names of their own. The others take theirs from
            // the annex with two digits, as anexo25.
            s.ancora = i.alvo == u"frmImpAnexo1R" ? QStringLiteral("anexo01-receita")
                       : i.alvo == u"frmImpAnexo1D"
                           ? QStringLiteral("anexo01-despesa")
                           : QStringLiteral("anexo%1").arg(i.anexo, 2, 10, QLatin1Char('0'));
            // The two sections of Annex 01 get the annex in front of the caption, which the others
            // show alone.
            s.titulo = i.anexo == 1 ? QStringLiteral("Anexo 01 - ") + legenda : legenda;
        } else if (i.acao == Acao::ImportacaoPropria) {
            // The action itself means Annex 14 here. A second menu item with this action would get
            // the same importer and the same anchor.
            s.importador = [](const Sessao& se) { return ImportadorAnexo14DaSessao(se, {}); };
            s.ancora = QStringLiteral("anexo14");
            s.titulo = legenda;
        } else if (i.acao == Acao::ImportacaoGenerica && ImportadorGenerico(i.indice, sessao)) {
            // The index is copied into the lambda, which is kept after this pass of the loop. The
            // importer was tested for this session, but the lambda dereferences it for whatever
            // session it is given, so the index must have one for both kinds of body.
            const int n = i.indice;
            s.importador = [n](const Sessao& se) { return *ImportadorGenerico(n, se); };
            // Index 42 is the person register, which is no annex and gets a name instead of a
            // number.
            s.ancora = n == 42 ? QStringLiteral("pessoas")
                               : QStringLiteral("anexo%1").arg(n, 2, 10, QLatin1Char('0'));
            s.titulo = legenda;
        } else {
            // Menu items without a known importer get no section; the count in cadaImportacaoETipo
            // shows when one was left out that should not be.
            continue;
        }
        // Both tables are read by the anchor, so this comes after the branches that set it.
        s.tipos = TiposDe(s.ancora);
        s.nota = NotaDe(s.ancora);
        r << s;
    }
    return r;
}

// The described columns of the tables an import writes, by name, for their caption and kind.
using ColunasDescritas = QHash<QString, const ColunaAnexo*>;
// The values point into the described tables and are not copies. A column described nowhere is
// absent, and value then gives a null pointer, which those who use the result test for.
ColunasDescritas ColunasDe(const ImportadorAnexo& i)
{
    // The fields of a file may go to more tables than the main one, so the names of all the tables
    // the importer mentions are gathered: those it clears, its other movements, those copied from
    // the previous database and those of the replacement questions.
    QStringList tabelas{i.movimento.tabela};
    for (const auto* lista : {&i.apagadas, &i.outrosMovimentos, &i.copiadasBancoAnterior})
        for (const TabelaPeriodo& t : *lista)
            tabelas << t.tabela;
    for (const auto& [pergunta, t] : i.perguntasSubstituicao)
        tabelas << t.tabela;
    ColunasDescritas r;
    // Tables are matched without regard to case, columns with it. When two tables have a column of
    // the same name, the first in the order of TabelasDescritas stays, whatever the order of the
    // names gathered above.
    for (const TabelaAnexo* t : TabelasDescritas())
        if (tabelas.contains(t->nome, Qt::CaseInsensitive))
            for (const ColunaAnexo& c : t->colunas)
                if (!r.contains(c.nome)) r.insert(c.nome, &c);
    return r;
}

// These texts fill the last column of the tables. codigosDizemComoSaoAlinhados looks in them for
// words such as "à esquerda" and "à direita", so one that speaks of digits or codes must keep
// saying how the field is aligned. This one: 12345 in 14 columns is 123,45.
const QString Valor =
    QStringLiteral("Valor em centavos, só algarismos, zeros à esquerda (00000000012345 = 123,45)");
// For the amounts whose layout gives FormaCampo::Reais: these have a decimal comma, and the same
// digits would mean a hundred times more here than in centavos.
const QString Reais = QStringLiteral(
    "Valor em reais, à direita, só algarismos e, se houver, a vírgula decimal, sem ponto de "
    "milhar (1500,50)");
// Same writing as an amount, with two decimals implied: 1250 is 12,50%.
const QString Percentual = QStringLiteral(
    "Percentual em centésimos, só algarismos, zeros à esquerda (00000000001250 = 12,50%)");
const QString Data = QStringLiteral("Data, dd/mm/aaaa");
const QString Numero =
    QStringLiteral("Número inteiro, só algarismos, à direita, com zeros à esquerda");
// Unlike Numero, filled with blanks on the right: a zero put on the left would make another code.
const QString Codigo = QStringLiteral(
    "Código, à esquerda, completado com brancos (um zero à esquerda faz parte do código)");
const QString Texto = QStringLiteral("Texto");

// The fields whose form the name alone does not tell, by the import's anchor
// ("*": every import) and the field's name.
QString FormaConhecida(const QString& ancora, const QString& campo)
{
    // The keys join anchor and field with a bar, and case counts, which is why CodigoPrograma and
    // Codigo_Programa each have an entry. The table is built at the first call, when the constants
    // above, used in some entries, already exist.
    static const QHash<QString, QString> formas = {
        {QStringLiteral("*|FuncaoSubFuncao"),
         QStringLiteral("Função (2 algarismos) e subfunção (3), sem separador, com os zeros "
                        "à esquerda de cada uma (04122)")},
        {QStringLiteral("*|funcao_subfuncao"),
         QStringLiteral("Função (2 algarismos) e subfunção (3), sem separador, com os zeros "
                        "à esquerda de cada uma (04122)")},
        {QStringLiteral("*|programa_projeto"),
         QStringLiteral("Programa (5 algarismos) e projeto/atividade (5), cada um com os zeros "
                        "à esquerda (0001200034)")},
        {QStringLiteral("*|CodigoPrograma"),
         QStringLiteral("Código do programa, até 5 algarismos")},
        {QStringLiteral("*|CodigoProjeto"),
         QStringLiteral("Código do projeto/atividade, até 5 algarismos")},
        {QStringLiteral("*|Codigo_Programa"),
         QStringLiteral("Código do programa, até 5 algarismos")},
        {QStringLiteral("*|Codigo_Atividade"),
         QStringLiteral("Código do projeto/atividade, até 5 algarismos")},
        {QStringLiteral("*|Codigo_FontedeRecursos"),
         QStringLiteral("Fonte de recursos, os 10 algarismos, com os zeros à esquerda")},
        {QStringLiteral("*|CodigoFonte"),
         QStringLiteral("Fonte de recursos, até 10 algarismos, à esquerda ou à direita: o VADU "
                        "tira os brancos e completa com zeros à esquerda (12 vale 0000000012)")},
        {QStringLiteral("*|fonte"),
         QStringLiteral("Fonte de recursos, os 10 algarismos, com os zeros à esquerda")},
        {QStringLiteral("*|Codigo_ClassInstitucional"),
         QStringLiteral("Unidade orçamentária, os 11 algarismos, com os zeros à esquerda")},
        {QStringLiteral("*|CodigoUnidade"),
         QStringLiteral("Unidade orçamentária, os 11 algarismos, com os zeros à esquerda")},
        {QStringLiteral("*|unidade_orcamentaria"),
         QStringLiteral("Unidade orçamentária, os 11 algarismos, com os zeros à esquerda")},
        {QStringLiteral("*|natureza_despesa"),
         QStringLiteral("Natureza da despesa, os 8 algarismos, com os zeros à esquerda")},
        {QStringLiteral("*|CodigoReceita"),
         QStringLiteral("Código da receita como no plano de contas, à esquerda, completado com "
                        "brancos; nenhum zero é tirado nem posto (0011120800 não é 11120800)")},
        {QStringLiteral("anexo01-receita|TipoFonte"),
         QStringLiteral("0: fonte própria do órgão (com a descrição); 1: fonte da tabela padrão")},
        {QStringLiteral("*|tipo_documento_credor"),
         QStringLiteral("0: CPF (nas colunas de credor_cpf); outro: CNPJ (nas de credor_cnpj)")},
        {QStringLiteral("*|documento_credor"),
         QStringLiteral("CPF ou CNPJ do credor, só algarismos")},
        {QStringLiteral("*|documento_ordenador"),
         QStringLiteral("CPF do ordenador, 11 algarismos")},
        {QStringLiteral("*|documento_responsavel"),
         QStringLiteral("CPF do responsável, 11 algarismos")},
        {QStringLiteral("anexo14|tipo_empenho"),
         QStringLiteral("Tipo do empenho: O (ou 1) ordinário, G (2) global, E (3) estimativo, R "
                        "(4) reforço; a linha do tipo 7, o reforço, traz R")},
        {QStringLiteral("*|conta_bancaria"),
         QStringLiteral("Conta do Cadastro de Contas Correntes (Anexo 26) do bimestre: banco (3 "
                        "algarismos), agência (6) e conta (13), cada um à esquerda, completado com "
                        "brancos, como nas colunas 3 a 24 do arquivo do Anexo 26")},
        {QStringLiteral("*|codigo_retencao"),
         QStringLiteral("Código da retenção, 3 algarismos, com os zeros à esquerda; 000 no "
                        "pagamento principal")},
        {QStringLiteral("*|documento_pagamento_tipo"),
         QStringLiteral("Tipo do documento de pagamento, 3 algarismos (003)")},
        {QStringLiteral("*|numero_chave"),
         QStringLiteral("Chave de acesso do documento fiscal, 44 algarismos")},
        {QStringLiteral("*|tipo_documento_fiscal"),
         QStringLiteral("Tipo do documento fiscal, algarismos (contam os três últimos)")},
        {QStringLiteral("*|Campo"),
         QStringLiteral("Número da linha do demonstrativo, algarismos, à direita, com zeros à "
                        "esquerda (03)")},
        {QStringLiteral("anexo03|Campo"),
         QStringLiteral("Código da linha do demonstrativo, até 4 caracteres, à esquerda, "
                        "completado com brancos")},
        {QStringLiteral("anexo03|AnoMes"),
         QStringLiteral("Mês e ano, mmaaaa, como o VADU guarda o mês (022016); ou a marca da "
                        "linha do catálogo, TOT ou PA e o bimestre (TOT02, PA02)")},
        {QStringLiteral("anexo01-receita|ValorRealizadoExercicioArquivo"),
         Valor + QStringLiteral("; conferido com o realizado no bimestre, não gravado: o VADU "
                                "guarda a soma dos bimestres do exercício")},
        {QStringLiteral("anexo05|Linha"),
         QStringLiteral("A linha inteira (nenhuma coluna a mais a preencher)")},
        {QStringLiteral("anexo09|Exercicio"), QStringLiteral("Ano, aaaa")},
        {QStringLiteral("anexo25|dataprazo"), QStringLiteral("Prazo, em dias (número inteiro)")},
        {QStringLiteral("anexo28|anoFabricacao"), QStringLiteral("Ano, aaaa")},
        {QStringLiteral("anexo28|tanque"), Numero},
        {QStringLiteral("anexo28|placa"), Texto},
        {QStringLiteral("anexo28|situacao"), Codigo},
        {QStringLiteral("anexo13|TipoDocumento"),
         QStringLiteral("0: CPF (colunas de CPF); 1: CNPJ (colunas de CNPJ)")},
        {QStringLiteral("pessoas|idTipoDocumentoIdentificador"),
         QStringLiteral(
             "0: CPF; 1: CNPJ; 2: pessoa física estrangeira; 3: pessoa jurídica estrangeira")},
        {QStringLiteral("pessoas|numeroDocumentoIdentificador"),
         QStringLiteral("Número do documento, só algarismos (o CPF nas 11 últimas colunas)")},
        {QStringLiteral("pessoas|PessoaOrdenador"),
         QStringLiteral("1: ordenador de despesa; 0: não (uma pessoa jurídica tem 0)")},
        {QStringLiteral("anexo26|numeroDocumentoIdentificador"),
         QStringLiteral("CPF ou CNPJ do responsável pela conta, só algarismos")},
        {QStringLiteral("anexo07|Seq"), Numero},
        {QStringLiteral("anexo27|CPF"),
         QStringLiteral("CPF, com ou sem os pontos e o traço (000.000.000-00)")},
        {QStringLiteral("anexo28|cnpj"), QStringLiteral("CNPJ ou CPF, só algarismos")},
        {QStringLiteral("anexo28|CNPJCedente"), QStringLiteral("CNPJ ou CPF, só algarismos")},
        {QStringLiteral("anexo09|Seq"), Numero},
        {QStringLiteral("anexo13|NumeroReciboAnexo38"),
         QStringLiteral("Número do recibo do Anexo 38, só algarismos, à direita, com zeros à "
                        "esquerda (até 2147483647)")},
        {QStringLiteral("anexo15|Documento"),
         QStringLiteral("CNPJ do ente consorciado, os 14 algarismos, como está no Cadastro de "
                        "Pessoa (as 14 colunas são comparadas)")},
        {QStringLiteral("anexo21|idMovimento"), Numero},
    };
    // The import's own entry wins over the general one: Campo is the number of a line in every
    // import but Annex 03, where it is a code of up to 4 characters. An empty result means that no
    // form is known and Forma goes on to its other rules.
    const QString proprio = formas.value(ancora + u'|' + campo);
    return proprio.isEmpty() ? formas.value(QStringLiteral("*|") + campo) : proprio;
}

// The form of a field as the import reads it: the known ones, the described
// column's kind, then what the name and width say.
QString Forma(const QString& ancora, const CampoLayout& c, const ColunasDescritas& descritas)
{
    // A programme or project code of digits only is completed by the import.
    if (c.codigoProgramatico)
        return QStringLiteral("Código do %1, até 5 algarismos, à esquerda ou à direita: o VADU "
                              "tira os brancos e completa com zeros à esquerda (12 vale 00012)")
            .arg(c.nome.contains(QStringLiteral("Programa"), Qt::CaseInsensitive)
                     ? QStringLiteral("programa")
                     : QStringLiteral("projeto/atividade"));
    // After the programme codes, so that a CodigoPrograma completed by the import gets the text
    // that says so and not the shorter one of the table. Before all the rest, so that an entry can
    // correct what the layout or the name would say.
    if (const QString f = FormaConhecida(ancora, c.nome); !f.isEmpty()) return f;
    // An amount is read in its layout's form: the page says that form.
    if (c.forma == FormaCampo::Reais) return Reais;
    // The four patterns stand for what a name tells, and their order of use below matters. This
    // one matches anywhere in the name.
    static const QRegularExpression porcento(QStringLiteral("porc|percent"),
                                             QRegularExpression::CaseInsensitiveOption);
    // "data" matches anywhere in a name, so the match counts only together with a width of 10,
    // that of dd/mm/aaaa.
    static const QRegularExpression data(
        QStringLiteral("data|^inicio|^termino|nascimento|admissao"),
        QRegularExpression::CaseInsensitiveOption);
    // cpf and cnpj match inside longer names; documento has to be the whole name.
    static const QRegularExpression documento(QStringLiteral("cpf|cnpj|^documento$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numero(QStringLiteral("^numero_?(habitantes|vereadores)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Before the amounts, because a percentage may be read in the layout as an amount: the name
    // decides.
    if (porcento.match(c.nome).hasMatch()) return Percentual;
    // The layout reads an amount, but only the described column can tell that it is a percentage.
    // Without a description it is taken as centavos.
    if (c.forma == FormaCampo::Valor) {
        const ColunaAnexo* d = descritas.value(c.nome);
        return d && d->tipo == TipoValor::Percentual ? Percentual : Valor;
    }
    if (c.tamanho == 10 && data.match(c.nome).hasMatch()) return Data;
    // Has to come before the rule of the 14 columns at the end, or a CNPJ, which has 14 digits,
    // would be shown as an amount.
    if (documento.match(c.nome).hasMatch()) {
        // cpf is tried first, so a name that holds both words is shown as a CPF.
        if (c.nome.contains(QStringLiteral("cpf"), Qt::CaseInsensitive))
            return QStringLiteral("CPF, 11 algarismos");
        if (c.nome.contains(QStringLiteral("cnpj"), Qt::CaseInsensitive))
            return QStringLiteral("CNPJ, 14 algarismos");
        return QStringLiteral("CPF ou CNPJ, só algarismos");
    }
    if (numero.match(c.nome).hasMatch()) return Numero;
    // From here on the layout and the name have told nothing, and the kind of the described column
    // decides.
    if (const ColunaAnexo* d = descritas.value(c.nome)) {
        switch (d->tipo) {
        case TipoValor::Valor:
            // A column that stores an amount but is not 14 wide in the file is not written as
            // centavos, and is shown as a code.
            return c.tamanho == 14 ? Valor : Codigo;
        case TipoValor::Percentual:
            return Percentual;
        case TipoValor::Data:
            return Data;
        case TipoValor::Inteiro:
            return Numero;
        case TipoValor::Texto:
            // Text tells too little: the width below separates free text from codes.
            break;
        }
    }
    // The last resort, by width alone: 14 is an amount, 30 or more is text, anything else a code,
    // so a name of 100 columns is text and a field of 10 a code. A field that runs to the end of
    // the line has width 0 and would come out as a code, so it needs a rule before this one, such
    // as an entry in FormaConhecida.
    if (c.tamanho == 14) return Valor;
    return c.tamanho >= 30 ? Texto : Codigo;
}

QString Colunas(const CampoLayout& c)
{
    // Width 0 means that the field takes the rest of the line.
    if (c.tamanho == 0) return QStringLiteral("%1 até o fim da linha").arg(c.inicio);
    if (c.tamanho == 1) return QString::number(c.inicio);
    // Both ends are included: a field that starts in 3 with 14 columns is "3 a 16".
    return QStringLiteral("%1 a %2").arg(c.inicio).arg(c.inicio + c.tamanho - 1);
}

// The cells go in as HTML, so the caller escapes them. Tag and cell are given in one call of arg,
// so a percent sign in a cell, as in "12,50%", is not taken for a place to fill.
QString Linha(const QStringList& celulas, const char* marca = "td")
{
    QString r = QStringLiteral("<tr>");
    for (const QString& c : celulas)
        r += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(marca), c);
    return r + QStringLiteral("</tr>\n");
}

// One row per field, in the order of the layout. codigosDizemComoSaoAlinhados finds the rows by
// this shape, the name inside a code element and then three plain cells, so a change here has to
// be made in its pattern too.
QString Tabela(const QString& id, const QString& ancora, const Layout& l,
               const ColunasDescritas& descritas)
{
    QString r = QStringLiteral("<table class=\"layout\" id=\"%1\">\n").arg(id);
    r += Linha({QStringLiteral("Campo"), QStringLiteral("Colunas"), QStringLiteral("Tamanho"),
                QStringLiteral("Tipo e forma")},
               "th");
    for (const CampoLayout& c : l) {
        // Null for a field with no described column, which then shows its name alone.
        const ColunaAnexo* d = descritas.value(c.nome);
        QString nome =
            QStringLiteral("<code>") + c.nome.toHtmlEscaped() + QStringLiteral("</code>");
        // The caption is added when it says more than the name; a difference of case alone does
        // not count.
        if (d && !d->titulo.isEmpty() && d->titulo.compare(c.nome, Qt::CaseInsensitive) != 0)
            nome += QStringLiteral("<br>") + d->titulo.toHtmlEscaped();
        // A field to the end of the line has no width to show and gets a dash.
        r += Linha({nome, Colunas(c),
                    c.tamanho == 0 ? QStringLiteral("—") : QString::number(c.tamanho),
                    Forma(ancora, c, descritas).toHtmlEscaped()});
    }
    return r + QStringLiteral("</table>\n");
}

// Each row is kept as three cells, field, columns and contents, so that the rows can be put in
// order before the table is made.
QString Cabecalho(const ImportadorAnexo& i)
{
    QList<QStringList> linhas;
    // An importer may have no tag, and then the page has no row for it.
    if (i.tag) {
        // The letters AAAABB are given in place of a period, so the tag comes back showing where
        // the period goes.
        const QString tag = i.tag(QStringLiteral("AAAABB"));
        // With tagInicial the page says that the columns begin with the tag, otherwise that they
        // are the tag.
        QString forma = i.tagInicial
                            ? QStringLiteral("Começa por <code>%1</code>").arg(tag.toHtmlEscaped())
                            : QStringLiteral("<code>%1</code>").arg(tag.toHtmlEscaped());
        // Explained only when the tag really carries the period.
        if (tag.contains(QStringLiteral("AAAABB")))
            forma += QStringLiteral(" (AAAABB: o ano e o bimestre abertos, como 201602)");
        linhas << QStringList{QStringLiteral("Identificação do arquivo"),
                              QStringLiteral("%1 a %2").arg(i.tagInicio).arg(i.tagFim), forma};
    }
    // 0 means that the import has no column to ask for the replacement.
    if (i.colunaSubstituir > 0)
        linhas << QStringList{
            QStringLiteral("Substituição"), QString::number(i.colunaSubstituir),
            QStringLiteral("<code>R</code> para substituir os dados do bimestre já gravados; "
                           "em branco para acrescentar")};
    // The period has six characters: one that starts in column 12 ends in 17. The body below has
    // four.
    linhas << QStringList{QStringLiteral("Bimestre"),
                          QStringLiteral("%1 a %2").arg(i.colunaPeriodo).arg(i.colunaPeriodo + 5),
                          QStringLiteral("O bimestre aberto, aaaabb (201602)")};
    linhas << QStringList{
        QStringLiteral("Órgão"),
        QStringLiteral("%1 a %2").arg(i.colunaOrgao).arg(i.colunaOrgao + 3),
        i.aceitaD012
            ? QStringLiteral("O código do órgão (P001); os órgãos estaduais podem informar "
                             "<code>D012</code>")
            : QStringLiteral("O código do órgão (P001)")};
    // Sorted by the first column, read back from the text of the second cell: "31 a 34" gives 31
    // and a lone "5" gives 5. The comparison is by number, since as text "12" would come before
    // "6".
    std::sort(linhas.begin(), linhas.end(), [](const QStringList& a, const QStringList& b) {
        return a.at(1).section(u' ', 0, 0).toInt() < b.at(1).section(u' ', 0, 0).toInt();
    });
    QString r = QStringLiteral("<table class=\"layout\">\n");
    r += Linha({QStringLiteral("Campo"), QStringLiteral("Colunas"), QStringLiteral("Conteúdo")},
               "th");
    for (const QStringList& l : linhas)
        r += Linha(l);
    return r + QStringLiteral("</table>\n");
}

// The layouts of the import in each sphere: a state body's may differ.
struct Leiautes
{
    // Each gives the fields of a record type, or an empty layout for a type that was not asked of
    // the importer.
    std::function<Layout(QChar)> municipal;
    std::function<Layout(QChar)> estadual;
};

// The session comes by value, so changing its body here does not reach the caller.
Leiautes LeiautesDe(const Secao& s, Sessao sessao)
{
    Leiautes l;
    // P001 stands for the municipal bodies and G001 for the state ones. The importer is made again
    // for each, as its layouts may depend on the session it was made with.
    for (const char* orgao : {"P001", "G001"}) {
        sessao.codigoOrgao = QString::fromLatin1(orgao);
        const ImportadorAnexo i = s.importador(sessao);
        QHash<QChar, Layout> porTipo;
        // The "~" is no record type of the page: it brings out what the importer answers for a
        // type it does not single out. That is the layout of the imports whose detail lines are
        // all alike, and the one others are compared with in cadaImportacaoETipo.
        for (QChar t : QStringLiteral("0123456789~"))
            porTipo.insert(t, i.layout(t));
        (orgao[0] == 'P' ? l.municipal : l.estadual) = [porTipo](QChar t) {
            // Reads from a copy of the layouts, so the functions remain good after the importer is
            // gone.
            return porTipo.value(t);
        };
    }
    return l;
}

// Compares name, start and width, field by field and in order. Layouts that differ only in the
// form of a field count as equal, and the page then shows the municipal one.
bool Iguais(const Layout& a, const Layout& b)
{
    if (a.size() != b.size()) return false;
    for (int k = 0; k < a.size(); ++k)
        if (a[k].nome != b[k].nome || a[k].inicio != b[k].inicio || a[k].tamanho != b[k].tamanho)
            return false;
    return true;
}

QString SecaoDaPagina(const Secao& s, Sessao sessao)
{
    // The header and the captions are taken for a municipal body, so the page does not depend on
    // the body open in the session.
    sessao.codigoOrgao = QStringLiteral("P001");
    const ImportadorAnexo i = s.importador(sessao);
    const ColunasDescritas descritas = ColunasDe(i);
    const Leiautes l = LeiautesDe(s, sessao);
    QString r = QStringLiteral("<h2 id=\"%1\">%2</h2>\n").arg(s.ancora, s.titulo.toHtmlEscaped());
    r += QStringLiteral("<p>Menu <b>%1</b>.</p>\n").arg(s.menu);
    if (!s.nota.isEmpty()) r += QStringLiteral("<p>%1</p>\n").arg(s.nota.toHtmlEscaped());
    r += QStringLiteral("<h3>Cabeçalho (primeira linha)</h3>\n") + Cabecalho(i);
    // The types allowed in the first detail line: the importer's list if it has one, else "1" if
    // it asks for that, else nothing, and the page is silent about it.
    const QString primeira = !i.tiposPrimeira.isEmpty() ? i.tiposPrimeira
                             : i.primeiraTipo1          ? QStringLiteral("1")
                                                        : QString();
    if (s.tipos.isEmpty()) {
        r += QStringLiteral("<h3>Linhas de detalhe</h3>\n");
        if (!primeira.isEmpty())
            r += QStringLiteral("<p>Todas com os mesmos campos; a primeira tem <code>%1</code> na "
                                "coluna 1.</p>\n")
                     .arg(primeira);
        // Lines that are all alike are described by the layout of "~", of the municipal bodies.
        r += Tabela(s.ancora + QStringLiteral("-detalhe"), s.ancora, l.municipal(u'~'), descritas);
    } else {
        // Splitting on an empty text gives the characters one by one, with empty parts at the ends
        // to be skipped: "12" is shown as "1, 2", and the sentence changes to the plural.
        if (!primeira.isEmpty())
            r += QStringLiteral("<p>O tipo de cada linha de detalhe é o caractere da coluna 1; a "
                                "primeira linha de "
                                "detalhe é %1 <code>%2</code>.</p>\n")
                     .arg(primeira.size() == 1 ? QStringLiteral("do tipo")
                                               : QStringLiteral("de um dos tipos"),
                          primeira.split(QString(), Qt::SkipEmptyParts).join(QStringLiteral(", ")));
        else
            r += QStringLiteral(
                "<p>O tipo de cada linha de detalhe é o caractere da coluna 1.</p>\n");
        for (const auto& [tipo, descricao] : s.tipos) {
            const Layout m = l.municipal(tipo), e = l.estadual(tipo);
            const QString titulo =
                QStringLiteral("Tipo %1 - %2").arg(tipo).arg(descricao.toHtmlEscaped());
            // As anexo14-tipo3. When the two spheres differ an "m" or an "e" is added, so that
            // each id stays unique in the page; a link to the plain id then no longer finds a
            // table.
            const QString id = s.ancora + QStringLiteral("-tipo") + tipo;
            // One table serves both spheres while their columns are the same; else each gets its
            // own, with the sphere in the title.
            if (Iguais(m, e)) {
                r += QStringLiteral("<h3>%1</h3>\n").arg(titulo) +
                     Tabela(id, s.ancora, m, descritas);
            } else {
                r += QStringLiteral("<h3>%1 (órgãos municipais)</h3>\n").arg(titulo) +
                     Tabela(id + u'm', s.ancora, m, descritas);
                r += QStringLiteral("<h3>%1 (órgãos estaduais)</h3>\n").arg(titulo) +
                     Tabela(id + u'e', s.ancora, e, descritas);
            }
        }
    }
    r += QStringLiteral("<h3>Linha final</h3>\n<p><code>9</code> na coluna 1. O que vier depois "
                        "dela não é lido.</p>\n");
    return r;
}

// The general rules are written by hand, and the layouts do not check them.
// codigosDizemComoSaoAlinhados looks for the sentence about the zero on the left, so it has to
// stay in one piece. The breaks between the quoted parts do not show in the page; the written "\n"
// do, and paginaDosLeiautes compares them.
QString PaginaDosLeiautes(const Sessao& sessao)
{
    QString r = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Layouts dos Arquivos de Importação - Ajuda do VADU Coleta 2016</title>\n"
        "<link rel=\"stylesheet\" href=\"estilo.css\">\n</head>\n<body>\n"
        "<p class=\"nav\"><a href=\"index.html\">Índice da Ajuda</a> | <a "
        "href=\"552.html\">Importação de Dados</a></p>\n"
        "<h1>Layouts dos Arquivos de Importação</h1>\n"
        "<p>O que cada arquivo de importação traz, coluna por coluna, como o VADU o lê: com estas "
        "tabelas o "
        "sistema contábil do órgão pode ser programado para gravá-lo.</p>\n"
        "<h2 id=\"regras\">Regras de todos os arquivos</h2>\n<ul>\n"
        "<li>Arquivo texto em formato ANSI (Windows-1252), sem marca de ordem de bytes, com ao "
        "menos 160 "
        "caracteres; cada linha termina com CR LF.</li>\n"
        "<li>As colunas são contadas a partir de 1. Cada campo ocupa exatamente as suas colunas. "
        "Valores, percentuais e números vêm à direita, completados com zeros à esquerda. Textos "
        "e códigos vêm à esquerda, completados com brancos à direita: os brancos em volta de um "
        "código não contam, mas um zero à esquerda faz parte dele, e o código é escrito como está "
        "na tabela do VADU (a receita <code>11120800</code> escrita "
        "<code>0011120800</code> não é encontrada). Os códigos que o VADU completa com zeros "
        "dizem isso na tabela do arquivo.</li>\n"
        "<li>A primeira linha é o cabeçalho; depois vêm as linhas de detalhe e, por último, a "
        "linha final, a "
        "primeira que começa com <code>9</code>.</li>\n"
        "<li>Valores: em centavos, só algarismos, sem ponto nem vírgula, com zeros à esquerda "
        "(<code>00000000012345</code> é 123,45); um valor negativo traz o sinal antes dos "
        "algarismos (<code>-0000000012345</code>). Percentuais do mesmo modo, em centésimos "
        "(<code>00000000001250</code> é 12,50%). Só os valores que a tabela do arquivo diz em "
        "reais vêm com a vírgula decimal.</li>\n"
        "<li>Um valor em outra forma (com ponto de milhar, vírgula, letras) ou uma linha em "
        "branco no meio do arquivo recusa a importação inteira: nada é gravado, e a mensagem e o "
        "log dizem a linha e o campo.</li>\n"
        "<li>Datas: dd/mm/aaaa, com as barras (<code>05/03/2016</code>).</li>\n"
        "<li>Um campo em branco é um campo não informado.</li>\n</ul>\n"
        "<h2 id=\"arquivos\">Arquivos</h2>\n<ul>\n");
    // The list is made once and used for both the index and the sections, so that their anchors
    // and order agree.
    const QList<Secao> secoes = Secoes(sessao);
    for (const Secao& s : secoes)
        r += QStringLiteral("<li><a href=\"#%1\">%2</a></li>\n")
                 .arg(s.ancora, s.titulo.toHtmlEscaped());
    r += QStringLiteral("</ul>\n");
    for (const Secao& s : secoes)
        r += SecaoDaPagina(s, sessao);
    return r + QStringLiteral("</body>\n</html>\n");
}

} // namespace

class TstLayoutsAjuda : public QObject, CorpoTeste
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        // The period is changed before the session is handed to FixaSessao.
        m_sessao.periodo = Bimestre(2016, 2);
        FixaSessao(m_sessao);
    }

    // Every import of the menu has its section, and every record type that a
    // layout gives fields of is described.
    void cadaImportacaoETipo()
    {
        int generica = 0;
        // Counted straight from the menu and more loosely than in Secoes: any window with a name
        // counts, even one that ImportadorDaJanela does not know. That is how a window added to
        // the menu without its importer here makes the two numbers differ.
        for (const Item& i : Itens())
            if (i.menu == Menu::Importacao &&
                (i.acao == Acao::ImportacaoPropria ||
                 (i.acao == Acao::ImportacaoGenerica && ImportadorGenerico(i.indice, m_sessao)) ||
                 (i.acao == Acao::Janela && !i.alvo.isEmpty())))
                ++generica;
        const QList<Secao> secoes = Secoes(m_sessao);
        QCOMPARE(secoes.size(), generica);
        for (const Secao& s : secoes) {
            const Leiautes l = LeiautesDe(s, m_sessao);
            for (QChar t : QStringLiteral("0123456789")) {
                // A type has fields of its own when its layout is neither empty nor the one that
                // "~" gets. An importer that answers every type alike therefore asks for no
                // descriptions.
                const bool proprio =
                    !l.municipal(t).isEmpty() && !Iguais(l.municipal(t), l.municipal(u'~'));
                const bool descrito = std::any_of(s.tipos.cbegin(), s.tipos.cend(),
                                                  [t](const auto& p) { return p.first == t; });
                // Here a type with its own fields but no description fails; the next check is the
                // reverse, a described type for which the layout gives nothing.
                QVERIFY2(!proprio || descrito, qPrintable(s.ancora + QStringLiteral(" tipo ") + t));
                if (descrito)
                    QVERIFY2(!l.municipal(t).isEmpty(),
                             qPrintable(s.ancora + QStringLiteral(" tipo ") + t));
            }
            // Without types the section shows the layout of "~", which must then have fields, or
            // the table would be empty.
            if (s.tipos.isEmpty()) QVERIFY2(!l.municipal(u'~').isEmpty(), qPrintable(s.ancora));
        }
    }

    // The import windows' help page leads to the layouts.
    void ajudaDasJanelasLevaAosLeiautes()
    {
        // This page is written by hand, so the link is looked for as text.
        QFile f(CaminhosTeste::Fonte(QStringLiteral("Ajuda/552.html")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains(QStringLiteral("href=\"layouts.html\"")));
    }

    // The page says, for the codes, how they are aligned and filled: a code is read as
    // written, so a zero put on its left makes another code; only the codes the import
    // completes say so.
    void codigosDizemComoSaoAlinhados()
    {
        // Reads the shipped page, not one made now. The slots run in the order they are declared
        // and the page is written by the last, so after a change of the texts a run that writes
        // the page still tests the old one here; the next run tests the new.
        QFile f(Pagina());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString pagina = QString::fromUtf8(f.readAll());
        // The page must not carry this general sentence: numbers filled with zeros is not the rule
        // for codes.
        QVERIFY(!pagina.contains(QStringLiteral("os números são completados com zeros")));
        QVERIFY(pagina.contains(QStringLiteral("um zero à esquerda faz parte dele")));
        // Takes the name and the form from a row of a field table. The lazy part passes over the
        // caption that may follow the name, and the dot does not cross a line break, so a match
        // stays in its row. Header rows have no code element in their first cell and do not match.
        static const QRegularExpression linha(
            QStringLiteral("<tr><td><code>([^<]*)</code>.*?</td><td>[^<]*</td><td>[^<]*</td>"
                           "<td>([^<]*)</td></tr>"));
        int codigos = 0;
        for (auto it = linha.globalMatch(pagina); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString forma = m.captured(2);
            // Dates, plain text and other forms that speak of neither codes nor digits have no
            // alignment to tell.
            if (!forma.contains(QStringLiteral("Código")) &&
                !forma.contains(QStringLiteral("algarismos")))
                continue;
            ++codigos;
            // A form passes if it says the side, or if it is one of the numbers of fixed digits
            // named here. "Código do programa, até 5 algarismos" alone would fail, so a programme
            // field is expected to get the longer text that Forma gives to codigoProgramatico.
            QVERIFY2(forma.contains(QStringLiteral("à esquerda")) ||
                         forma.contains(QStringLiteral("à direita")) ||
                         forma.contains(QStringLiteral("CPF")) ||
                         forma.contains(QStringLiteral("CNPJ")) ||
                         forma.contains(QStringLiteral("(003)")) ||
                         forma.contains(QStringLiteral("44 algarismos")) ||
                         forma.contains(QStringLiteral("três últimos")),
                     qPrintable(m.captured(1) + QStringLiteral(": ") + forma));
        }
        // If the pattern stopped matching the rows, the loop would check nothing and pass; this
        // minimum makes that a failure.
        QVERIFY(codigos > 100);
        // The form in the last cell of the first row of the page that has this field; if the field
        // is not found the text is empty and the checks below fail.
        const auto forma = [&](const char* campo) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("<code>%1</code>.*?<td>([^<]*)</td></tr>")
                                       .arg(QLatin1String(campo)))
                    .match(pagina);
            return m.captured(1);
        };
        // The revenue code is kept as written, while the source and the programme are completed by
        // the import: the page must tell the two rules apart.
        QVERIFY(forma("CodigoReceita").contains(QStringLiteral("0011120800 não é 11120800")));
        QVERIFY(forma("CodigoFonte").contains(QStringLiteral("completa com zeros à esquerda")));
        QVERIFY(forma("CodigoPrograma").contains(QStringLiteral("completa com zeros à esquerda")));
    }

    // The shipped page is the one the layouts make.
    void paginaDosLeiautes()
    {
        // Made from the importers at each run, so any change of a layout, caption or menu item
        // shows up here until the page is written again.
        const QString feita = PaginaDosLeiautes(m_sessao);
        if (qEnvironmentVariableIntValue("VADU_ESCREVE_AJUDA") == 1) {
            // This file object ends with the block, which closes it and puts everything on disk
            // before the page is read again below. The comparison is made in this mode too.
            QFile f(Pagina());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(feita.toUtf8());
        }
        // Opened without translating line ends: the page has to have plain LF, as the made text
        // does, or every line would differ.
        QFile f(Pagina());
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(Pagina()));
        const QString lida = QString::fromUtf8(f.readAll());
        if (lida != feita) {
            // Finds the first line that differs instead of printing both pages. If one page is
            // just longer, k stops at the end of the shorter.
            const QStringList a = lida.split(u'\n'), b = feita.split(u'\n');
            int k = 0;
            while (k < a.size() && k < b.size() && a[k] == b[k])
                ++k;
            // k counts the equal lines from 0, so k + 1 is the line number in an editor. value
            // gives an empty text past the end of a list. The two lines go in by one call of arg,
            // so that a percent sign in the first is not taken for a place to fill.
            QFAIL(qPrintable(
                QStringLiteral(
                    "Ajuda/layouts.html differs from the layouts at line %1:\n  page: %2\n  "
                    "made: %3\n(VADU_ESCREVE_AJUDA=1 writes it)")
                    .arg(k + 1)
                    .arg(a.value(k), b.value(k))));
        }
    }
};

// The moc file comes after the class, whose Q_OBJECT needs it in this same unit.
VADU_TESTE_JANELAS(TstLayoutsAjuda)
#include "tst_layoutsajuda.moc"

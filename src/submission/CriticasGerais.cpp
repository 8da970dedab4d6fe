/*
 * Runs the checks that belong to no single annex and builds the two texts that can stop a
 * generation. The checks share one ContextoCritica: they read and repair through c.banco and
 * report through c.problemas, so a fault in the data becomes a row and the run goes on.
 * CriticaFontes and CriticaProgramatica commit their repairs before they query what is left to
 * report. VerificaOrgao and ImpedimentoGeracao take only the session and answer a text, where
 * empty means no objection.
 */
#include "CriticasGerais.h"

#include "config/Pessoas.h"
#include "descriptions/Descricoes.h"
#include "platform/Banco.h"
#include "shell/DadosOrgao.h"
#include "shell/Periodo.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

namespace {

QString periodo(const ContextoCritica& c)
{
    return c.sessao.chavePeriodo();
}

// Null, empty and blank-only values all count as missing; a numeric zero reads as "0" and counts
// as filled.
bool vazioOuBranco(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

// The LEFT JOIN leaves p.idPessoa null both when the column names an absent person and when the
// column itself is null, so either case counts unless the entry's condition excludes it.
void VerificaPessoasMovimentos(ContextoCritica& c)
{
    QString lista;
    for (const ColunaPessoaAnexo& r : ColunasPessoa()) {
        // The label is all the problem row shows of an entry, so an entry without one is not
        // tested.
        if (r.rotulo.isEmpty()) continue;
        QString sql = QStringLiteral("SELECT 1 FROM %1 t LEFT JOIN Pessoa p ON t.%2 = p.idPessoa "
                                     "WHERE p.idPessoa IS NULL")
                          .arg(Identificador(r.tabela), Identificador(r.coluna));
        // The condition follows a bare AND: one that contains OR must bring its own parentheses.
        // It can use the aliases t (movement) and p (person).
        if (!r.condicao.isEmpty()) sql += QStringLiteral(" AND ") + r.condicao;
        // One hit is enough to list the register. Labels are joined as they stand, so any
        // separator has to be part of the label.
        if (!c.banco.escalar(sql + QStringLiteral(" LIMIT 1")).isNull()) lista += r.rotulo;
    }
    if (lista.trimmed().isEmpty()) return;
    c.problemas.InsereProblema(QStringLiteral("Cadastro de Pessoas"),
                               QStringLiteral(" Existem movimentos sem pessoas relacionadas. ") +
                                   lista,
                               QStringLiteral("Verificar e relacionar os dados correspondentes. "));
}

qint64 LimpaPessoasSemUso(const Banco& banco, const std::function<void(const QString&)>& aviso)
{
    // Exactly 10000 persons give no notice; 10001 do. The notice comes before the transaction
    // opens, so a message waiting for the user does not hold it open.
    if (banco.escalar(QStringLiteral("SELECT COUNT(*) FROM Pessoa")).toLongLong() > 10000 && aviso)
        aviso(AvisoLimpezaPessoas);
    Transacao t(banco);
    const qint64 n = Pessoas::LimpaPessoas(banco, Pessoas::Limpeza::Geracao);
    t.confirma();
    return n;
}

// Gives the cleaning a dialog to speak through. Capturing c by reference works because the
// callback is used only while the call lasts.
void limpaPessoas(ContextoCritica& c)
{
    LimpaPessoasSemUso(
        c.banco, [&c](const QString& texto) { c.dialogo.aviso(texto, TituloAvisoLimpezaPessoas); });
}

// Works in two stages. For every body, each registered source column is followed from the old
// Fontes row to its state source, whose code then finds or creates the row of the open period.
// Only a municipal body goes on to the second stage, the municipal sources.
void CriticaFontes(ContextoCritica& c)
{
    const QString& bim = periodo(c);
    // Annex rows of the open period still pointing at another period's source row.
    for (const RegistroDescricoes::UsoClassificacao& u :
         DescricoesRegistradas().usosClassificacao) {
        // The registry lists uses of other classifications too; only columns that point at Fontes
        // can be joined below.
        if (u.classe != RegistroDescricoes::Classe::Fonte) continue;
        // Table and column names cannot be bound as parameters, so they enter the SQL text through
        // Identificador, while the values stay bound.
        const QString tabela = Identificador(u.tabela->nome);
        const QString id = Identificador(u.tabela->campo());
        const QString fonte = Identificador(u.coluna);
        const QString periodoLinha = Identificador(u.tabela->periodo);
        // The inner joins pass over lines without a source and sources without a state source,
        // which have no code to search by; those lines keep their pointer.
        const Consulta rs = c.banco.consulta(
            QStringLiteral(
                "SELECT DISTINCT f.FontesGovernoEstadual_idFontesGovernoEstadual AS idEstadual, "
                "m.%2 AS idLinha, fe.codigo AS codigo "
                "FROM %1 m "
                "INNER JOIN Fontes f ON m.%3 = f.idFontes "
                "INNER JOIN FontesGovernoEstadual fe "
                "ON f.FontesGovernoEstadual_idFontesGovernoEstadual = fe.idFontesGovernoEstadual "
                "WHERE m.%4 = ? AND f.BimReferencia <> ?")
                .arg(tabela, id, fonte, periodoLinha),
            {bim, bim});
        if (!rs.eof()) {
            // One transaction covers one source column of one table. If a later column fails, the
            // columns already confirmed stay repaired.
            Transacao t(c.banco);
            const QString atualiza = QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 = ? AND %4 = ?")
                                         .arg(tabela, id, fonte, periodoLinha);
            // rs is const, so the loop advances a copy.
            for (Consulta r = rs; !r.eof(); r.proximo()) {
                QString idFonte =
                    PesquisasBanco::RetornaIdFonte(c.sessao, r.texto(QStringLiteral("codigo")));
                // The open period has no row for this code yet: create it, then search again to
                // get its id. When three lines share a code, the first creates the row and the
                // other two find it.
                if (idFonte.isEmpty()) {
                    c.banco.executa(
                        QStringLiteral("INSERT INTO Fontes "
                                       "(FontesGovernoEstadual_idFontesGovernoEstadual, "
                                       "BimReferencia) VALUES (?, ?)"),
                        {r.valor(QStringLiteral("idEstadual")), bim});
                    idFonte =
                        PesquisasBanco::RetornaIdFonte(c.sessao, r.texto(QStringLiteral("codigo")));
                }
                // Still nothing after the insert means the line cannot be re-pointed. Throwing
                // skips confirma, so this column's updates and the new source rows are not kept
                // half done.
                if (idFonte.isEmpty())
                    throw Erro(QStringLiteral("CriticaFontes"), 94,
                               QStringLiteral("A fonte de recursos ") +
                                   r.texto(QStringLiteral("codigo")) +
                                   QStringLiteral(" não pôde ser ativada no bimestre."));
                // The values follow the order of the question marks in the text, not of the %n
                // markers: new source, line id, period.
                c.banco.executa(atualiza,
                                {idFonte.toLongLong(), r.valor(QStringLiteral("idLinha")), bim});
            }
            t.confirma();
        }
    }

    // Everything below concerns municipal sources only; other spheres end here.
    if (RetornaEsfera(c.sessao) != QLatin1String("M")) return;
    {
        Transacao t(c.banco);
        // The IS NOT NULL in the subquery is essential: with a single null in the list, NOT IN is
        // never true and no row would be deleted. A source named by a Fontes row of any period is
        // kept.
        c.banco.executa(QStringLiteral(
            "DELETE FROM FontesGovernoMunicipal WHERE idFontesGovernoMunicipal NOT IN "
            "(SELECT FontesGovernoMunicipal_idFontesGovernoMunicipal FROM Fontes "
            "WHERE FontesGovernoMunicipal_idFontesGovernoMunicipal IS NOT NULL)"));
        t.confirma();
    }
    // One component of a municipal source: the column that holds it, the text when it is missing
    // and, where lista is set, the table of accepted codes with the pieces of the text for a code
    // not found there.
    struct Componente
    {
        const char* coluna;
        const char* vazio;
        const char* lista; // null: no list test
        const char* antes;
        const char* depois; // the source's code follows when set
        bool nomeiaFonte;
    };
    // The last entry has no list, so its null text pieces are never reached: the loop moves on as
    // soon as lista is null.
    const Componente componentes[] = {
        {"NumeroDocumentoIdentificacao", "Identificador de Uso não informado.",
         "FontesGovernoMunicipalIdentificadorUso", "Identificador de Uso '", "' inválido. Fonte: '",
         true},
        {"FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos",
         "Grupo de Destinação de Recursos inválido.",
         "FontesGovernoMunicipalGrupoDestinacaoRecurso", "Grupo de destinação '", "' inválido.",
         false},
        {"FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos",
         "Especificações Destinação de Recursos inválido.",
         "FontesGovernoMunicipalEspecificacaoFonte", "Especificação de Fonte '", "' inválido.",
         false},
        {"FontesGovMun_DetalhamentoDestinacoesRecurso",
         "Detalhamento das Destinações de uso inválido. ", nullptr, nullptr, nullptr, false},
    };
    const QString anexo = QStringLiteral("Fontes de Recurso");
    const QString solucao = QStringLiteral("Verificar cadastro de Fontes de Recurso");
    for (Consulta r = c.banco.consulta(QStringLiteral(
             "SELECT fm.* FROM FontesGovernoMunicipal fm INNER JOIN Fontes f "
             "ON f.FontesGovernoMunicipal_idFontesGovernoMunicipal = fm.idFontesGovernoMunicipal "
             "WHERE fm.descricao = ''"));
         !r.eof(); r.proximo()) {
        const QString codigo = r.texto(QStringLiteral("codigo"));
        // Without a code the prefix is dropped whole, so that no text starts with a lone dash.
        const QString prefixo =
            codigo.trimmed().isEmpty() ? QString() : codigo + QStringLiteral(" - ");
        for (const Componente& k : componentes) {
            const QVariant v = r.valor(QString::fromLatin1(k.coluna));
            // A missing component gets this row only; looking up a blank in the list would report
            // the same gap twice.
            if (vazioOuBranco(v)) {
                c.problemas.InsereProblema(anexo, prefixo + QString::fromUtf8(k.vazio), solucao);
                continue;
            }
            if (!k.lista) continue;
            const bool existe =
                !c.banco
                     .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE Codigo = ? LIMIT 1")
                                  .arg(QLatin1String(k.lista)),
                              {v.toString()})
                     .isNull();
            if (existe) continue;
            // For code 1500 with use identifier 7 the row reads "1500 - Identificador de Uso '7'
            // inválido. Fonte: '1500'". The third piece of that entry ends in an open quote, which
            // the next line closes after the code.
            QString texto = QString::fromUtf8(k.antes) + v.toString() + QString::fromUtf8(k.depois);
            if (k.nomeiaFonte) texto += codigo + QLatin1Char('\'');
            c.problemas.InsereProblema(anexo, prefixo + texto, solucao);
        }
    }
}

// Starts from the budget units and joins their body from the left, so a unit without a body is
// still seen, while a body without units does not appear. Only nulls are reported; an empty text
// passes these tests.
void CriticaInstitucional(ContextoCritica& c)
{
    const QString anexo = QStringLiteral("Classificação Institucional");
    const QString rever = QStringLiteral("Rever informações para Classificação Institucional");
    Consulta r = c.banco.consulta(QStringLiteral(
        "SELECT o.idClassificacaoInstitucionalOrgao AS idOrgao, "
        "u.idClassificacaoInstitucionalUnidadeOrcamentaria AS idUnidade, o.codigo AS codigoOrgao, "
        "u.codigo AS codigoUnidade, u.nome AS nome, u.cnpj AS cnpj "
        "FROM ClassificacaoInstitucionalUnidadeOrcamentaria u "
        "LEFT JOIN ClassificacaoInstitucionalOrgao o "
        "ON u.ClassificacaoInstitucionalOrgao_idClassInstOrgao = "
        "o.idClassificacaoInstitucionalOrgao"));
    // With no units there is nothing to test line by line, so one row asks for the whole
    // classification.
    if (r.eof()) {
        c.problemas.InsereProblema(anexo,
                                   QStringLiteral("Dados de Classificação Institucional não "
                                                  "informados."),
                                   QStringLiteral("Digitar informações para Classificação "
                                                  "Institucional"));
        return;
    }
    for (; !r.eof(); r.proximo()) {
        // The tests are independent. A unit without a body has both idOrgao and codigoOrgao null
        // from the join, so it gets the first two rows together.
        if (r.nulo(QStringLiteral("idOrgao")))
            c.problemas.InsereProblema(anexo, QStringLiteral("Orgao não informado."), rever);
        if (r.nulo(QStringLiteral("codigoOrgao")))
            c.problemas.InsereProblema(anexo, QStringLiteral("Código do órgão não informado."),
                                       rever);
        if (r.nulo(QStringLiteral("codigoUnidade")))
            c.problemas.InsereProblema(
                anexo, QStringLiteral("Código da Unidade Orçamentária não informado."), rever);
        if (r.nulo(QStringLiteral("nome")))
            c.problemas.InsereProblema(
                anexo, QStringLiteral("Nome da Unidade Orçamentária não informado."), rever);
    }
}

// Repairs in one transaction, then reads both tables afresh, so codes already padded are judged in
// their new form.
void CriticaProgramatica(ContextoCritica& c)
{
    {
        Transacao t(c.banco);
        // A null programme needs its own test, because null NOT IN a list is not true. The
        // subquery drops nulls for the same reason: one of them would stop the second test from
        // matching anything.
        c.banco.executa(QStringLiteral(
            "DELETE FROM ClassificacaoProgramaticaProjeto WHERE "
            "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma IS NULL OR "
            "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma NOT IN "
            "(SELECT idClassificacaoProgramaticaPrograma FROM ClassificacaoProgramaticaPrograma "
            "WHERE idClassificacaoProgramaticaPrograma IS NOT NULL)"));
        // Only programmes reached through a project are padded.
        c.banco.executa(QStringLiteral(
            "UPDATE ClassificacaoProgramaticaPrograma SET codigo = substr('00000' || codigo, -5) "
            "WHERE codigo IS NOT NULL AND length(codigo) <> 5 AND "
            "idClassificacaoProgramaticaPrograma IN "
            "(SELECT ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma "
            "FROM ClassificacaoProgramaticaProjeto)"));
        // Takes the last five characters after five zeros are put in front: '12' becomes '0000012'
        // and then '00012'. A longer code keeps only its last five, so '123456' becomes '23456'.
        // Null codes stay null and are reported below.
        c.banco.executa(QStringLiteral(
            "UPDATE ClassificacaoProgramaticaProjeto SET codigo = substr('00000' || codigo, -5) "
            "WHERE codigo IS NOT NULL AND length(codigo) <> 5"));
        t.confirma();
    }
    const QString anexo = QStringLiteral("Classificação Programática");
    const QString digitar = QStringLiteral("Digitar informações para Classificação Programática");
    const QString nenhum = QStringLiteral("Projetos/Atividades não informados.");

    // The texts of one table. semDescricao ends in an open parenthesis because the code and the
    // closing one are added when the row is built.
    struct Tabela
    {
        const char* tabela;
        const char* semCodigo;
        const char* tamanho;
        const char* semDescricao;
        const char* verificar;
        const char* tamanhoSolucao; // remedy of the length row when it differs
    };
    const Tabela tabelas[] = {
        {"ClassificacaoProgramaticaPrograma", "Código de Programa não informado.",
         "Código de Programa com tamanho diferente de 5.", "Descrição de Programa não informado. (",
         "Verificar informações para Programa da Classificação Programática", nullptr},
        {"ClassificacaoProgramaticaProjeto", "Código de Projetos/Atividades não informados.",
         "Código de Projeto/Atividade com formato inválido.",
         "Descrição de Projeto/Atividade não informado. (",
         "Verificar informações para Projetos/Atividade da Classificação Programática",
         "Atualizar código de Projeto/Atividade da Classificação Programática para 5 dígitos"},
    };
    for (const Tabela& tb : tabelas) {
        Consulta r = c.banco.consulta(
            QStringLiteral("SELECT codigo, descricao FROM %1").arg(QLatin1String(tb.tabela)));
        // An empty table gets one row, and continue lets the other table still be checked.
        if (r.eof()) {
            c.problemas.InsereProblema(anexo, nenhum, digitar);
            continue;
        }
        const QString verificar = QString::fromUtf8(tb.verificar);
        for (; !r.eof(); r.proximo()) {
            const QVariant codigo = r.valor(0);
            // A null code has no length to judge, so it gets the first row only. Projects with a
            // code were padded above, which leaves the length row mainly to programmes that no
            // project names.
            if (codigo.isNull())
                c.problemas.InsereProblema(anexo, QString::fromUtf8(tb.semCodigo), verificar);
            else if (codigo.toString().size() != 5)
                c.problemas.InsereProblema(anexo, QString::fromUtf8(tb.tamanho),
                                           tb.tamanhoSolucao ? QString::fromUtf8(tb.tamanhoSolucao)
                                                             : verificar);
            // Tested apart from the code, so one line can get both rows. The code identifies it,
            // as in "Descrição de Programa não informado. (00012)"; a null code leaves the
            // parentheses empty.
            if (r.texto(1).isEmpty())
                c.problemas.InsereProblema(anexo,
                                           QString::fromUtf8(tb.semDescricao) + codigo.toString() +
                                               QLatin1Char(')'),
                                           verificar);
        }
    }
}

// The answer of DescricaoOrgaoIncompativel does double duty: empty means compatible, otherwise it
// is the name placed inside the message.
QString VerificaOrgao(const Sessao& sessao)
{
    const QString orgao = AnexosDoBimestre::DescricaoOrgaoIncompativel(sessao);
    if (orgao.isEmpty()) return {};
    return QStringLiteral("Há incompatibilidade dos dados do orgão, pois o mesmo esta sendo "
                          "gerado para ") +
           orgao +
           QStringLiteral(" entre em contato com ZEL para maiores informações, pois o arquivo de "
                          "prestação de contas não poderá ser gerado.");
}

QString ImpedimentoGeracao(const Sessao& sessao)
{
    const Banco& banco = sessao.banco;
    // The settings row comes first: without it, a complaint about the body code would send the
    // user to the wrong remedy.
    if (banco.escalar(QStringLiteral("SELECT 1 FROM tabChave LIMIT 1")).isNull())
        return QStringLiteral("A configuração do órgão não foi encontrada neste banco de dados: "
                              "o arquivo de prestação de contas não poderá ser gerado. Informe "
                              "os dados em Arquivo -> Configuração do Sistema.");
    const QString codigo = sessao.codigoOrgao.trimmed();
    // An empty code is refused without a query. The code is trimmed before the search, so
    // surrounding blanks do not make a known body look unknown.
    if (codigo.isEmpty() ||
        banco.escalar(QStringLiteral("SELECT 1 FROM tabOrgaos WHERE codigo = ? LIMIT 1"), {codigo})
            .isNull())
        return QStringLiteral("O código do órgão '") + codigo +
               QStringLiteral("' não consta do cadastro de órgãos: o arquivo de prestação de "
                              "contas não poderá ser gerado.");
    return {};
}

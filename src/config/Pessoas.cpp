/*
 * Searches, checks, stores, excludes, purges and reports the persons of the table Pessoa. The
 * Consulta functions only build a Comando, SQL plus parameters in placeholder order, and leave
 * running it to the caller. A save needs CriticaGravacao before GravaPessoa, and an exclusion
 * needs CriticaExclusao before ExcluiPessoa, which tests nothing itself. Which columns of other
 * tables name a person comes from ColunasPessoa() through ReferenciasPresentes. A new column of
 * that kind must be registered there, or LimpaPessoas will delete persons it still names.
 */
#include "Pessoas.h"

#include "annexes/kestal/descricao/DescricaoAnexo42.h"
#include "descriptions/Descricoes.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "shell/Auxiliares.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

namespace Pessoas {

namespace {

// Parts the heading from the reason in the texts of Impossivel.
const QChar Quebra = QLatin1Char('\r');

// The registered columns that this database has (an older one may lack a
// table); the court's links, which its data makes again, only when asked for.
QList<std::pair<QString, QString>> ReferenciasPresentes(const Banco& b, bool refeitas)
{
    QList<std::pair<QString, QString>> r;
    for (const ColunaPessoaAnexo& p : ColunasPessoa()) {
        // Leaving these links out means that they neither block an exclusion nor keep a person
        // from the purge before a reimport.
        if (p.refeitaNaReimportacao && !refeitas) continue;
        const QString& tabela = p.tabela;
        const QString& coluna = p.coluna;
        // The callers paste each pair into SQL, and a statement naming a missing table or column
        // would fail as a whole.
        if (!b.existeTabela(tabela)) continue;
        for (const QString& c : b.colunas(tabela))
            if (c.compare(coluna, Qt::CaseInsensitive) == 0) {
                // Table and column names cannot be bound as parameters, so they pass through
                // Identificador before they are pasted into the text.
                r.append({Identificador(tabela), Identificador(coluna)});
                break;
            }
    }
    return r;
}

// The name condition. The database folds the case of plain letters only, so the
// accented ones are tried as typed, in upper and in lower case.
void CondicaoNome(const QString& nome, QStringList& condicoes, QVariantList& parametros)
{
    // Stored names went through the same replacement in NomeGravado; without it here a name typed
    // with an apostrophe would not match its own row.
    const QString procurado = TrocaApostrofoCrase(nome.trimmed());
    QStringList formas;
    // Repeated forms are dropped: "José" is tried as "José", "JOSÉ" and "josé", but "ANA" only as
    // "ANA" and "ana".
    for (const QString& f : {procurado, procurado.toUpper(), procurado.toLower()})
        if (!formas.contains(f)) formas << f;
    QStringList ou;
    for (const QString& f : formas) {
        ou << QStringLiteral("Nome LIKE ? ESCAPE '\\'");
        parametros << PadraoContem(f);
    }
    // The parentheses keep the ORs together when MontaConsulta joins the conditions with AND.
    condicoes << QLatin1Char('(') + ou.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Builds the SELECT shared by the register and the search window. Placeholders are positional, so
// each condition must append its parameters in the same step in which it is added. A filter with
// nothing set selects the whole table, excluded persons too.
Comando MontaConsulta(const QString& campos, const Filtro& filtro)
{
    Comando c;
    QStringList condicoes;
    QVariantList parametros;
    if (filtro.somenteAtivas) condicoes << QStringLiteral("Deletado = 0");
    // Tests whether a type was given, not its value: CPF is code 0 and must still filter.
    if (filtro.tipo) {
        condicoes << QStringLiteral("idTipoDocumentoIdentificador = ?");
        parametros << *filtro.tipo;
    }
    if (!filtro.numero.trimmed().isEmpty()) {
        condicoes << QStringLiteral("numeroDocumentoIdentificador LIKE ? ESCAPE '\\'");
        parametros << PadraoContem(filtro.numero);
    }
    if (!filtro.nome.trimmed().isEmpty()) CondicaoNome(filtro.nome, condicoes, parametros);
    if (filtro.ordenador) condicoes << QStringLiteral("PessoaOrdenador <> 0");
    c.sql = QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM Pessoa");
    if (!condicoes.isEmpty())
        c.sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    // idPessoa settles the order of persons with equal names, so that a LIMIT cuts at the same
    // place each time.
    c.sql += QStringLiteral(" ORDER BY Nome, idPessoa");
    // Zero or a negative limit means no limit.
    if (filtro.limite > 0) c.sql += QStringLiteral(" LIMIT %1").arg(filtro.limite);
    c.parametros = parametros;
    return c;
}

// The one form in which names are stored, for new and updated persons alike: " josé " becomes
// "JOSÉ".
QString NomeGravado(const QString& nome)
{
    return TrocaApostrofoCrase(nome.trimmed()).toUpper();
}

QString Impossivel(const QString& acao, const QString& texto)
{
    return QStringLiteral("Impossível ") + acao + QStringLiteral(": ") + Quebra + texto;
}

QString NumeroGeradoEmUso(const QString& numero)
{
    return QStringLiteral("O número %1 já pertence a outra pessoa do cadastro. Um novo número "
                          "foi gerado: grave novamente.")
        .arg(numero);
}

// The ids of the rows that hold the number as one person.
QList<qint64> MesmoNumero(const Banco& banco, const QString& numero)
{
    // Column and argument are both brought to a comparable form, one in SQL and one in C++, and
    // the two conversions must agree. Several rows may share a number; the lowest id comes first,
    // and GravaPessoa relies on that for its answer.
    QList<qint64> ids;
    for (Consulta c = banco.consulta(
             QStringLiteral("SELECT idPessoa FROM Pessoa WHERE %1 = ? ORDER BY idPessoa")
                 .arg(Documentos::NumeroComparavelSql(
                     QStringLiteral("numeroDocumentoIdentificador"))),
             {Documentos::NumeroComparavel(numero)});
         !c.eof(); c.proximo())
        ids << c.inteiro(0);
    return ids;
}

} // namespace

// The leading digits are the stored type codes, the same 0 to 3 that the CASE of ConsultaCadastro
// tests.
QStringList EntradasTipo()
{
    return {QStringLiteral("0 - CPF"), QStringLiteral("1 - CNPJ"),
            QStringLiteral("2 - Pessoa Física Estrangeira"),
            QStringLiteral("3 - Pessoa Jurídica Estrangeira")};
}

QString RotuloTipo(int codigo)
{
    switch (codigo) {
    case CPF:
        return QStringLiteral("CPF");
    case CNPJ:
        return QStringLiteral("CNPJ");
    case PessoaFisicaEstrangeira:
        return QStringLiteral("Pessoa Física Estrangeira");
    case PessoaJuridicaEstrangeira:
        return QStringLiteral("Pessoa Jurídica Estrangeira");
    // An unknown code has no label and raises nothing.
    default:
        return {};
    }
}

Comando ConsultaCadastro(const Filtro& filtro)
{
    Comando c = MontaConsulta(
        QStringLiteral("numeroDocumentoIdentificador, CASE idTipoDocumentoIdentificador "
                       "WHEN 0 THEN ? WHEN 1 THEN ? WHEN 2 THEN ? WHEN 3 THEN ? END AS "
                       "TipoDocumento, Nome, idTipoDocumentoIdentificador, idPessoa, "
                       "PessoaOrdenador"),
        filtro);
    // The four label placeholders stand in the SELECT list, ahead of those of the WHERE, so their
    // values must go in front. With a filter on type 1 alone the parameters are the four labels
    // and then 1. The loop has to follow the order of the WHEN branches.
    QVariantList rotulos;
    for (int t = CPF; t <= PessoaJuridicaEstrangeira; ++t)
        rotulos << RotuloTipo(t);
    c.parametros = rotulos + c.parametros;
    return c;
}

Comando ConsultaLocalizacao(const Filtro& filtro)
{
    return MontaConsulta(QStringLiteral("numeroDocumentoIdentificador, Nome, "
                                        "idTipoDocumentoIdentificador, idPessoa"),
                         filtro);
}

// Deletado is not tested, so persons marked as excluded are listed too.
Comando ConsultaListagemPessoas()
{
    return {QStringLiteral("SELECT numeroDocumentoIdentificador, Nome, idPessoa FROM Pessoa "
                           "ORDER BY Nome, idPessoa"),
            {}};
}

// One line per management, not per person: someone with two rows in the managers' table appears
// twice, and the latest start comes first. The names in braces are filled in by ComNomesAnexo42.
Comando ConsultaListagemGestores()
{
    return {ComNomesAnexo42(
                QStringLiteral("SELECT p.numeroDocumentoIdentificador, p.Nome, p.idPessoa "
                               "FROM {gestores} g INNER JOIN Pessoa p "
                               "ON g.{gestor} = p.idPessoa ORDER BY g.{inicioGestao} DESC")),
            {}};
}

// porNome wins when both flags are set. With neither, number and name are both searched, and the
// pattern is passed twice because the condition has two placeholders.
Comando ConsultaListagemFiltro(const QString& texto, bool porNome, bool porNumero)
{
    const QString padrao = PadraoContem(texto.trimmed());
    QString condicao;
    QVariantList parametros;
    if (porNome) {
        condicao = QStringLiteral("Nome LIKE ? ESCAPE '\\'");
        parametros << padrao;
    } else if (porNumero) {
        condicao = QStringLiteral("numeroDocumentoIdentificador LIKE ? ESCAPE '\\'");
        parametros << padrao;
    } else {
        condicao = QStringLiteral("(Nome LIKE ? ESCAPE '\\' OR numeroDocumentoIdentificador "
                                  "LIKE ? ESCAPE '\\')");
        parametros << padrao << padrao;
    }
    return {QStringLiteral("SELECT numeroDocumentoIdentificador, Nome, idPessoa FROM Pessoa "
                           "WHERE ") +
                condicao + QStringLiteral(" ORDER BY Nome, idPessoa"),
            parametros};
}

QString NumeroGerado(int tipo, const std::function<QString(const QString&)>& proximaSequencia)
{
    const QString prefixo = Documentos::PrefixoEstrangeiro(tipo);
    // A type without a prefix gets no generated number, and leaving here means that no sequence is
    // asked for on its behalf.
    if (prefixo.isEmpty()) return {};
    const QString sequencia = proximaSequencia(prefixo);
    // An empty sequence gives an empty number, never a bare prefix. Prefix "X" with sequence "15"
    // would give "X-15".
    if (sequencia.isEmpty()) return {};
    return prefixo + QLatin1Char('-') + sequencia;
}

// Answers the first rule that fails, with the field to focus, or nullopt when the person may be
// stored. The order matters: the type is known to be present before it is dereferenced below, and
// the number is known not to be blank before its digits are validated.
std::optional<Recusa> CriticaGravacao(const Banco& banco, const DadosPessoa& d)
{
    const QString gravar = QStringLiteral("gravar");
    if (d.nome.trimmed().isEmpty())
        return Recusa{Impossivel(gravar, QStringLiteral("O campo 'Nome' não pode estar vazio.")),
                      Foco::Nome};
    if (!d.tipo)
        return Recusa{Impossivel(gravar, QStringLiteral("O campo 'Tipo de Documento de "
                                                        "Identificação' não pode estar vazio.")),
                      Foco::Numero};
    if (d.numero.trimmed().isEmpty())
        return Recusa{Impossivel(gravar, QStringLiteral("O campo 'Númerdo do Documento de "
                                                        "Identificação'  não pode estar vazio.")),
                      Foco::Numero};
    QString numero = d.numero.trimmed();
    if (*d.tipo == CPF && !ValidaCPF(numero))
        return Recusa{Impossivel(gravar, QStringLiteral("Número do CPF é inválido.")),
                      Foco::Numero};
    if (*d.tipo == CNPJ && Documentos::ValidaCNPJ(banco, numero).isEmpty())
        return Recusa{Impossivel(gravar, QStringLiteral("Número do CNPJ é inválido.")),
                      Foco::Numero};
    if (*d.tipo != CPF && d.ordenador)
        return Recusa{Impossivel(gravar, QStringLiteral("Pessoa jurídicas não podem ser "
                                                        "marcadas ordenadores.")),
                      Foco::Ordenador};
    // Only a generated number is refused for being in use. A typed one that exists is accepted,
    // and GravaPessoa then updates the person who holds it.
    if (d.gerado && !MesmoNumero(banco, numero).isEmpty())
        return Recusa{Impossivel(gravar, NumeroGeradoEmUso(numero)), Foco::Numero};
    return std::nullopt;
}

// Inserts the person, or updates whoever already holds the number, and answers the id. Throws when
// a generated number is taken, with nothing written.
qint64 GravaPessoa(const Banco& banco, const DadosPessoa& d)
{
    const Banco& b = banco;
    const QString numero = d.numero.trimmed();
    // The fallback serves only a caller that skipped CriticaGravacao, which refuses a missing
    // type.
    const int tipo = d.tipo.value_or(CPF);
    const int ordenador = d.ordenador ? 1 : 0;
    Transacao t(b);
    // Looked up again inside the transaction, because the number may have been taken since
    // CriticaGravacao ran.
    const QList<qint64> ids = MesmoNumero(banco, numero);
    // Another person's number: updating would rename that person and every row naming it.
    if (d.gerado && !ids.isEmpty()) throw Erro(NumeroGeradoEmUso(numero));
    qint64 id = 0;
    if (ids.isEmpty()) {
        b.executa(QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador, "
                                 "idTipoDocumentoIdentificador, Nome, Deletado, PessoaOrdenador) "
                                 "VALUES (?, ?, ?, 0, ?)"),
                  {numero, tipo, NomeGravado(d.nome), ordenador});
        // Must be read straight after the INSERT, before another insert changes it.
        id = b.ultimoId();
    } else {
        // Every row holding the number gets the same data, so duplicates stay alike. Deletado = 0
        // brings an excluded person back. The number itself is not rewritten and keeps the
        // punctuation it was stored with.
        for (const qint64 i : ids)
            b.executa(QStringLiteral("UPDATE Pessoa SET idTipoDocumentoIdentificador = ?, "
                                     "Nome = ?, PessoaOrdenador = ?, Deletado = 0 "
                                     "WHERE idPessoa = ?"),
                      {tipo, NomeGravado(d.nome), ordenador, i});
        id = ids.first();
    }
    t.confirma();
    return id;
}

// Asks all the registered columns in one query and stops at the first row found. Links that a
// reimport makes again do not count as references.
bool PessoaReferenciada(const Banco& banco, qint64 idPessoa)
{
    QStringList partes;
    QVariantList parametros;
    for (const auto& [tabela, coluna] : ReferenciasPresentes(banco, false)) {
        // One placeholder per part, so the id is added once for each column.
        partes << QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(tabela, coluna);
        parametros << idPessoa;
    }
    // Without this the subquery below would be empty, which is not valid SQL.
    if (partes.isEmpty()) return false;
    return !banco
                .escalar(QStringLiteral("SELECT 1 FROM (") +
                             partes.join(QStringLiteral(" UNION ALL ")) +
                             QStringLiteral(") LIMIT 1"),
                         parametros)
                .isNull();
}

// Gives the first reason against an exclusion, or nullopt. The existence test ignores Deletado, so
// a person already excluded passes it.
std::optional<Recusa> CriticaExclusao(const Banco& banco, const QString& documento, qint64 idPessoa)
{
    const QString excluir = QStringLiteral("Excluir");
    if (documento.trimmed().isEmpty())
        return Recusa{Impossivel(excluir, QStringLiteral("O campo 'Númerdo do Documento de "
                                                         "Identificação  não pode estar vazio.")),
                      Foco::Numero};
    if (banco.escalar(QStringLiteral("SELECT 1 FROM Pessoa WHERE idPessoa = ?"), {idPessoa})
            .isNull())
        return Recusa{Impossivel(excluir, QStringLiteral(" Pessoa não está cadastrada.")),
                      Foco::Nome};
    if (PessoaReferenciada(banco, idPessoa))
        return Recusa{Impossivel(excluir, QStringLiteral("A pessoa consta de registros dos "
                                                         "anexos e não pode ser excluída.")),
                      Foco::Nome};
    return std::nullopt;
}

// The row stays, only marked, so its id remains valid and saving the same number later restores
// the person. Rows leave the table in LimpaPessoas.
void ExcluiPessoa(const Banco& banco, qint64 idPessoa)
{
    banco.executa(QStringLiteral("UPDATE Pessoa SET Deletado = 1 WHERE idPessoa = ?"), {idPessoa});
}

// Deletes the persons that no registered column names, whether or not they are marked as excluded,
// and answers how many went. Limpeza::Geracao counts every link; otherwise the links made again by
// a reimport are ignored, and a person held only by them is deleted.
qint64 LimpaPessoas(const Banco& b, Limpeza limpeza)
{
    QStringList usados;
    // The NOT NULL test is essential: in SQL, 5 NOT IN (1, NULL) is null and not true, so a single
    // empty link would stop the purge from deleting anyone.
    for (const auto& [tabela, coluna] : ReferenciasPresentes(b, limpeza == Limpeza::Geracao))
        usados << QStringLiteral("SELECT %2 FROM %1 WHERE %2 IS NOT NULL").arg(tabela, coluna);
    // With no reference column present nobody is in use, and the whole table is emptied.
    if (usados.isEmpty()) return b.executa(QStringLiteral("DELETE FROM Pessoa"));
    return b.executa(QStringLiteral("DELETE FROM Pessoa WHERE idPessoa NOT IN (") +
                     usados.join(QStringLiteral(" UNION ")) + QLatin1Char(')'));
}

// Purges the unused persons and has `sincroniza` load the data again, all or nothing. Answers true
// only once the transaction is confirmed.
bool ReimportaDados(const Sessao& s,
                    const std::function<std::optional<QString>(const QString& orgao)>& sincroniza)
{
    const Banco& b = s.banco;
    Transacao t(b);
    // Has to come before the deletion of links below, which recognises them by the person missing
    // from Pessoa.
    LimpaPessoas(b, Limpeza::Reimportacao);
    // As at start-up: links of persons that are gone are made again by the refresh.
    // (The court's Annex 42 managers are the person register's own links: they stay here.)
    if (b.existeTabela(Descricao42::Responsaveis().nome))
        b.executa(ComNomesAnexo42(QStringLiteral(
            "DELETE FROM {responsaveis} WHERE {pessoa} NOT IN (SELECT idPessoa FROM Pessoa)")));
    // A value here means that the refresh failed. Returning without confirming undoes the purge as
    // well, so the old persons remain.
    if (sincroniza(s.pastaDados)) return false;
    t.confirma();
    return true;
}

// Builds the page as separate lines; GravaRelatorio adds the line ends and the encoding.
QStringList LinhasRelatorio(const Banco& banco)
{
    QStringList l;
    l << MontaCabecalhoHTML(QStringLiteral("Relação de Pessoas Cadastradas -  VADU Coleta"));
    l << QStringLiteral("<table class=\"table table-striped table-hover\"><caption><h3 "
                        "style=\"font-variant: small-caps;\">Rela&ccedil;&atilde;o de "
                        "Pessoas</h3></caption>")
      << QStringLiteral("<thead>") << QStringLiteral("<tr>");
    for (const char* titulo :
         {"#", "Documento", "Tipo Documento", "Nome", "Ordenador de Despesa e consta no Anexo 42"})
        l << QStringLiteral("<th style=\"text-align: left;\">") + QString::fromUtf8(titulo) +
                 QStringLiteral("</th>");
    l << QStringLiteral("</tr>") << QStringLiteral("</thead></tbody>");

    // Only types 0 and 1 are labelled, so foreign persons show an empty type. Sorting by type puts
    // the CPF holders first, then the CNPJ ones.
    const Consulta c = banco.consulta(
        QStringLiteral("SELECT numeroDocumentoIdentificador, CASE idTipoDocumentoIdentificador "
                       "WHEN 0 THEN ? WHEN 1 THEN ? ELSE '' END AS TipoDocumento, Nome, "
                       "PessoaOrdenador FROM Pessoa WHERE Deletado = 0 "
                       "ORDER BY idTipoDocumentoIdentificador, idPessoa"),
        {RotuloTipo(CPF), RotuloTipo(CNPJ)});
    int contador = 0;
    for (Consulta r = c; !r.eof(); r.proximo()) {
        ++contador;
        l << QStringLiteral("<tr>") << QStringLiteral("<td>%1</td>").arg(contador);
        // Covers the three text columns; PessoaOrdenador, column 3, is a flag and is written apart
        // as Sim or Não. Escaping comes before CodificaHTML, since afterwards it would also escape
        // the ampersand of any entity already written.
        for (int campo = 0; campo < 3; ++campo)
            // Names come from imported files: markup in them is shown, never run.
            l << QStringLiteral("<td>") << CodificaHTML(r.texto(campo).toHtmlEscaped())
              << QStringLiteral("</td>");
        l << QStringLiteral("<td>")
          << (r.inteiro(3) != 0 ? QStringLiteral("Sim") : QStringLiteral("N&atilde;o"))
          << QStringLiteral("</td>");
        l << QStringLiteral("</tr>");
    }
    // The counter numbers the rows and is also the total. At zero a single row says that there are
    // no records.
    if (contador > 0) {
        l << QStringLiteral("<tfoot><tr>")
          << QStringLiteral("<td colspan=\"19\" style=\"text-align: end; font-size: medium;\">")
          << QStringLiteral("<strong>Quantidade de Pessoas: %1").arg(contador)
          << QStringLiteral("&nbsp;").repeated(8) << QStringLiteral("         </strong></td>")
          << QStringLiteral("</tr></tfoot>");
    } else {
        l << QStringLiteral("<tr>")
          << QStringLiteral("<td class=\"vazio\" colspan=\"19\">N&atilde;o h&aacute; registros "
                            "dispon&iacute;veis</td>")
          << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>") << QStringLiteral("</body></html>");
    return l;
}

QString CaminhoRelatorio()
{
    return CaminhoPrograma(QStringLiteral("RelatoriosGerados/RelatorioPessoa.htm"));
}

// Writes the page and answers its path, or throws Erro. QSaveFile writes to a temporary file and
// replaces the report only on commit, so a failure leaves an earlier report whole.
QString GravaRelatorio(const Banco& banco)
{
    const QStringList linhas = LinhasRelatorio(banco);
    const QString caminho = CaminhoRelatorio();
    // The result is not looked at: if the folder cannot be made, the open below fails and reports
    // it.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Erro(QStringLiteral("Não foi possível gravar ") + caminho + QStringLiteral(": ") +
                   arquivo.errorString());
    QByteArray dados;
    for (const QString& linha : linhas)
        dados += linha.toUtf8() + QByteArrayLiteral("\r\n");
    // The commit is tried only after every byte was accepted, so a short write never replaces the
    // report.
    if (arquivo.write(dados) != dados.size() || !arquivo.commit())
        throw Erro(QStringLiteral("Não foi possível gravar ") + caminho + QStringLiteral(": ") +
                   arquivo.errorString());
    return caminho;
}

} // namespace Pessoas

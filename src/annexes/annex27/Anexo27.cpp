#include "Anexo27.h"

#include "EscritoresAnexo27.h"
#include "annexes/annex27/descricao/DescricaoAnexo27.h"
#include "annexes/frames/Movimento.h"
#include "platform/Erro.h"
#include "shell/Documentos.h"

#include <QStringList>

static const Descricao27::Nomes& N = Descricao27::Nome();

namespace Anexo27 {

namespace {

// "code-description" of a code column, from a code table (of the row's period
// when the table keeps periods); null when the code or the description is missing.
QString Juncao(const QString& coluna, const QString& tabela, const QString& tabelaLinha,
               bool porPeriodo)
{
    QString sql =
        ComNomesAnexo27(
            QStringLiteral("%1 || '-' || (SELECT T.{descricao} FROM %2 T WHERE T.{codigo} = %3.%1"))
            .arg(coluna, tabela, tabelaLinha);
    if (porPeriodo)
        sql += ComNomesAnexo27(QStringLiteral(" AND T.{periodo} = %1.{periodo}")).arg(tabelaLinha);
    return sql + QStringLiteral(" LIMIT 1)");
}

QString Descricao(const QString& coluna, const QString& tabela, const QString& tabelaLinha,
                  const QString& campo)
{
    return ComNomesAnexo27(
               QStringLiteral("(SELECT T.%4 FROM %2 T WHERE T.%5 = %3.%1 AND T.{periodo} = "
                              "%3.{periodo} LIMIT 1)"))
        .arg(coluna, tabela, tabelaLinha, campo, campo == N.nome ? N.cpfPessoa : N.codigo);
}

} // namespace

const Cadastro& Cargos()
{
    static const Cadastro c{QStringLiteral("frmAnexo27Cargo"),
                            QStringLiteral("Anexo 27 - FUNDEB - Cargo"),
                            Descricao27::Tabela(Descricao27::Cadastro::Cargo),
                            10,
                            60,
                            6900,
                            0,
                            true};
    return c;
}

const Cadastro& Lotacoes()
{
    static const Cadastro c{QStringLiteral("frmAnexo27Lotacao"),
                            QStringLiteral("Anexo 27  - FUNDEB - Lotação"),
                            Descricao27::Tabela(Descricao27::Cadastro::Lotacao),
                            10,
                            60,
                            9900,
                            0,
                            false};
    return c;
}

const Cadastro& NiveisFuncionais()
{
    static const Cadastro c{QStringLiteral("frmAnexo27NivelFuncional"),
                            QStringLiteral("Anexo 27 - FUNDEB - Nível Funcional"),
                            Descricao27::Tabela(Descricao27::Cadastro::NivelFuncional),
                            6,
                            40,
                            9900,
                            4,
                            false};
    return c;
}

QList<const Cadastro*> Cadastros()
{
    return {&Cargos(), &Lotacoes(), &NiveisFuncionais()};
}

DefinicaoRegistro Definicao(const Cadastro& cadastro)
{
    DefinicaoRegistro d;
    const TabelaAnexo& t = cadastro.tabela;
    d.tabela = t.nome;
    d.colunaPeriodo = t.periodo;
    d.colunaNumero.clear();
    d.camposChave = {0};
    d.ordem = t.campo();
    d.campos = QList<CampoRegistro>{{t.campo(), TipoValor::Texto}} + CamposRegistro(t);
    if (cadastro.tipoCargo) d.campos.last().leitura = Juncao(N.tipo, N.tipoCargo, t.nome, false);
    d.escrita = EscritorCadastro(cadastro).escritaDoRegistro(d.campos);
    return d;
}

QString CodigoGravado(const Cadastro& cadastro, const QString& digitado)
{
    const QString t = digitado.trimmed();
    if (cadastro.zeros <= 0) return t;
    return (QString(cadastro.zeros, QLatin1Char('0')) + t).right(cadastro.zeros);
}

bool CodigoExiste(const Banco& banco, const Cadastro& cadastro, const Bimestre& periodo,
                  const QString& codigo)
{
    return !banco
                .escalar(ComNomesAnexo27(
                             QStringLiteral(
                                 "SELECT 1 FROM %1 WHERE {periodo} = ? AND {codigo} = ? LIMIT 1"))
                             .arg(Identificador(cadastro.tabela.nome)),
                         {periodo.chave(), codigo.trimmed()})
                .isNull();
}

QString TipoCargo(const Banco& banco, const QString& texto)
{
    return banco
        .escalar(ComNomesAnexo27(QStringLiteral(
                     "SELECT {codigo} || '-' || {descricao} FROM {tipoCargo} WHERE {codigo} = ?")),
                 {texto.left(2)})
        .toString();
}

std::optional<Bimestre> PeriodoAnterior(const Banco& banco, const QString& tabela,
                                        const Bimestre& periodo)
{
    const QString chave = UltimoPeriodoAntes(banco, tabela, Descricao27::Nome().periodo, periodo);
    if (chave.isEmpty()) return std::nullopt;
    return Bimestre::DaChave(chave);
}

int CopiaPeriodo(const Banco& banco, const QString& tabela, const Bimestre& periodo,
                 const Bimestre& origem, bool substitui)
{
    const QString t = Identificador(tabela);
    QStringList colunas;
    for (const QString& c : banco.colunas(tabela))
        if (c.compare(N.periodo, Qt::CaseInsensitive) != 0 &&
            c.compare(N.id, Qt::CaseInsensitive) != 0)
            colunas << Identificador(c);
    const bool folha = tabela.compare(N.folha, Qt::CaseInsensitive) == 0;
    const QString lista = colunas.join(QStringLiteral(", "));
    Transacao tr(banco);
    if (substitui)
        banco.executa(ComNomesAnexo27(QStringLiteral("DELETE FROM %1 WHERE {periodo} = ?")).arg(t),
                      {periodo.chave()});
    qint64 n = 0;
    if (folha) {
        // One statement numbers the copied rows in the source's order, so the
        // ids are consecutive from the largest of the whole table.
        n = banco.executa(
            ComNomesAnexo27(
                QStringLiteral(
                    "INSERT INTO %1 ({id}, {periodo}, %2) "
                    "SELECT (SELECT COALESCE(MAX({id}), 0) FROM %1) + "
                    "ROW_NUMBER() OVER (ORDER BY {id}), ?, %2 FROM %1 WHERE {periodo} = ? "
                    "ORDER BY {id}"))
                .arg(t, lista),
            {periodo.chave(), origem.chave()});
    } else {
        n = banco.executa(
            ComNomesAnexo27(QStringLiteral("INSERT INTO %1 ({periodo}, %2) SELECT ?, %2 FROM %1 "
                                           "WHERE {periodo} = ?"))
                .arg(t, lista),
            {periodo.chave(), origem.chave()});
    }
    tr.confirma();
    return int(n);
}

bool SoDigitos(const QString& t)
{
    for (QChar ch : t)
        if (!ch.isDigit()) return false;
    return !t.isEmpty();
}

QString CpfDaCelula(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() || SoDigitos(t) ? t : FormataCPFCNPJ(t, false);
}

QVariant CpfMostrado(const QVariant& cpf)
{
    const QString t = cpf.toString();
    return t.size() == 11 && SoDigitos(t) ? QVariant(FormataCPFCNPJ(t, true)) : cpf;
}

QString CodigoDaEscolha(const QVariant& escolha, int n)
{
    return escolha.toString().trimmed().left(n);
}

DefinicaoRegistro DefinicaoPessoal()
{
    DefinicaoRegistro d;
    const TabelaAnexo& t = Descricao27::Pessoal();
    d.tabela = t.nome;
    d.colunaPeriodo = t.periodo;
    d.colunaNumero.clear();
    d.camposChave = {0};
    d.ordem = N.nome;
    d.campos = QList<CampoRegistro>{{t.campo(), TipoValor::Texto}} + CamposRegistro(t);
    d.campos.last().leitura = Juncao(N.codGrau, N.grau, t.nome, false);
    d.erros = Descricao27::ErrosPessoal();
    d.escrita = EscritorPessoal().escritaDoRegistro(d.campos);
    return d;
}

bool CPFCadastrado(const Banco& banco, const Bimestre& periodo, const QString& cpf)
{
    return !banco
                .escalar(
                    ComNomesAnexo27(QStringLiteral(
                        "SELECT 1 FROM {pessoal} WHERE {periodo} = ? AND {cpfPessoa} = ? LIMIT 1")),
                    {periodo.chave(), cpf})
                .isNull();
}

bool PessoaNaFolha(const Banco& banco, const Bimestre& periodo, const QString& cpf)
{
    return !banco
                .escalar(
                    ComNomesAnexo27(QStringLiteral(
                        "SELECT 1 FROM {folha} WHERE {periodo} = ? AND {cpfFolha} = ? LIMIT 1")),
                    {periodo.chave(), cpf})
                .isNull();
}

QString FiltroSexoNaoInformado()
{
    return ComNomesAnexo27(QStringLiteral("{sexo} IS NULL OR TRIM({sexo}) = ''"));
}

bool ExisteNoFiltro(const Banco& banco, const QString& tabela, const Bimestre& periodo,
                    const QString& filtro)
{
    return !banco
                .escalar(
                    ComNomesAnexo27(
                        QStringLiteral("SELECT 1 FROM %1 WHERE {periodo} = ? AND (%2) LIMIT 1"))
                        .arg(Identificador(tabela), filtro),
                    {periodo.chave()})
                .isNull();
}

QString CriticaPessoa(const QString& cpf, const QString& nome)
{
    if (cpf.trimmed().isEmpty()) return QStringLiteral("Informe o CPF.");
    if (nome.trimmed().isEmpty()) return QStringLiteral("Informe o Nome.");
    return {};
}

DefinicaoRegistro DefinicaoFolha()
{
    const QString m = N.folha;
    DefinicaoRegistro d;
    d.tabela = m;
    d.colunaPeriodo = N.periodo;
    d.colunaNumero = N.id;
    d.numeroDaTabela = true;
    const auto texto = [](const QString& c) { return CampoRegistro{c, TipoValor::Texto}; };
    const auto data = [](const QString& c) { return CampoRegistro{c, TipoValor::Data}; };
    const auto valor = [](const QString& c) { return CampoRegistro{c, TipoValor::Valor}; };
    d.campos = {
        texto(N.matriculaFolha),
        texto(N.cpfFolha),
        {N.nome, TipoValor::Texto, Descricao(N.cpfFolha, N.pessoal, m, N.nome), true},
        texto(N.vinculoFolha),
        data(N.admissao),
        data(N.saida),
        texto(N.cargoFolha),
        {N.descricao, TipoValor::Texto, Descricao(N.cargoFolha, N.cargo, m, N.descricao), true},
        {N.nivelFolha, TipoValor::Texto, Juncao(N.nivelFolha, N.nivel, m, true)},
        texto(N.lotacaoFolha),
        {N.descricao, TipoValor::Texto, Descricao(N.lotacaoFolha, N.lotacao, m, N.descricao), true},
        {N.ingressoFolha, TipoValor::Texto, Juncao(N.ingressoFolha, N.ingresso, m, false)},
        {N.saidaFolha, TipoValor::Texto, Juncao(N.saidaFolha, N.afastamento, m, false)},
        texto(N.situacao),
        valor(N.vencimento),
        valor(N.vantagens),
        valor(N.previdencia),
        valor(N.impostoRenda),
        valor(N.descontos)};
    d.escrita = EscritorFolha().escritaDoRegistro(d.campos);
    return d;
}

bool ExisteChaveFolha(const Banco& banco, const Bimestre& periodo, const QString& matricula,
                      const QString& cpf, const QString& vinculo)
{
    return !banco
                .escalar(
                    ComNomesAnexo27(QStringLiteral("SELECT 1 FROM {folha} WHERE {periodo} = ? AND "
                                                   "{matriculaFolha} = ? AND {cpfFolha} = ? "
                                                   "AND {vinculoFolha} = ? LIMIT 1")),
                    {periodo.chave(), matricula, cpf, vinculo})
                .isNull();
}

std::optional<QString> NomePessoa(const Banco& banco, const Bimestre& periodo, const QString& cpf)
{
    Consulta c = banco.consulta(
        ComNomesAnexo27(QStringLiteral(
            "SELECT {nome} FROM {pessoal} WHERE {periodo} = ? AND {cpfPessoa} = ? LIMIT 1")),
        {periodo.chave(), cpf});
    if (c.eof()) return std::nullopt;
    return c.texto(0);
}

std::optional<CodigoCadastrado> BuscaCodigo(const Banco& banco, const QString& tabela,
                                            const Bimestre& periodo, const QString& codigo)
{
    Consulta c =
        banco.consulta(ComNomesAnexo27(QStringLiteral("SELECT {codigo}, {descricao} FROM %1 WHERE "
                                                      "{periodo} = ? AND {codigo} = ? LIMIT 1"))
                           .arg(Identificador(tabela)),
                       {periodo.chave(), codigo});
    if (c.eof()) return std::nullopt;
    return CodigoCadastrado{c.texto(0), c.texto(1)};
}

bool NivelExiste(const Banco& banco, const Bimestre& periodo, const QString& texto)
{
    return !banco
                .escalar(
                    ComNomesAnexo27(QStringLiteral("SELECT 1 FROM {nivel} WHERE {periodo} = ? AND "
                                                   "{codigo} || '-' || {descricao} = ? LIMIT 1")),
                    {periodo.chave(), texto.trimmed()})
                .isNull();
}

std::optional<QString> Forma(const Banco& banco, const QString& tabela, const QString& texto)
{
    Consulta c = banco.consulta(
        ComNomesAnexo27(
            QStringLiteral("SELECT {codigo} || '-' || {descricao} FROM %1 WHERE {codigo} = ?"))
            .arg(Identificador(tabela)),
        {texto.left(2).trimmed()});
    if (c.eof()) return std::nullopt;
    return c.texto(0);
}

QString FiltroFormasAfastamento()
{
    return ComNomesAnexo27(
        QStringLiteral("{saida} IS NOT NULL AND ({saidaFolha} IS NULL OR "
                       "{saidaFolha} NOT IN (SELECT {codigo} FROM {afastamento}))"));
}

QString FiltroCargosInexistentes()
{
    return ComNomesAnexo27(QStringLiteral(
        "{cargoFolha} NOT IN (SELECT {codigo} FROM {cargo} WHERE {codigo} IS NOT NULL)"));
}

QString CriticaFolha(const LinhaFolha& l)
{
    const auto branco = [](const QString& t) { return t.trimmed().isEmpty(); };
    if (branco(l.matricula)) return QStringLiteral("Informe a Matrícula.");
    if (branco(l.cpf)) return QStringLiteral("Informe o CPF.");
    if (branco(l.vinculo)) return QStringLiteral("Informe o Vínculo.");
    if (!l.admissao.toDate().isValid()) return QStringLiteral("Informe a Data de Admissão.");
    if (branco(l.codCargo)) return QStringLiteral("Informe o Cargo.");
    if (branco(l.nivel)) return QStringLiteral("Informe o Nível Funcional.");
    if (branco(l.codLotacao)) return QStringLiteral("Informe a Lotação.");
    if (branco(l.formaIngresso)) return QStringLiteral("Informe a Forma de Ingresso.");
    if (branco(l.situacao)) return QStringLiteral("Informe Situação Funcional.");
    if (l.vencimento.isNull()) return QStringLiteral("Informe o Vencimento Base.");
    return {};
}

namespace E = EscritaRegistro;

EscritorRegistro<LinhaCadastro> EscritorCadastro(const Cadastro& cadastro,
                                                 const TabelaAnexo& tabela)
{
    using L = LinhaCadastro;
    QList<CampoEscrito<L>> campos{E::Campo("Codigo", &L::codigo),
                                  E::Campo("Descricao", &L::descricao)};
    if (cadastro.tipoCargo) campos << E::Campo("CodTipoCargo", &L::tipo);
    return {tabela, campos, true};
}

EscritorRegistro<LinhaPessoal> EscritorPessoal(const TabelaAnexo& tabela)
{
    using L = LinhaPessoal;
    return {tabela,
            {E::Campo("CPF", &L::cpf), E::Campo("Nome", &L::nome), E::Campo("ID", &L::identidade),
             E::Campo("TituloEleitor", &L::titulo), E::Campo("DataNascimento", &L::nascimento),
             E::Campo("Sexo", &L::sexo), E::Campo("CodGrauInstrucao", &L::grau)},
            true};
}

EscritorRegistro<LinhaFolhaPagamento> EscritorFolha(const TabelaAnexo& tabela)
{
    using L = LinhaFolhaPagamento;
    return {tabela,
            {E::Campo("matricula", &L::matricula), E::Campo("cpf", &L::cpf),
             E::Campo("vinculo", &L::vinculo), E::Campo("dataAdmissao", &L::admissao),
             E::Campo("dataAfastamento", &L::afastamento), E::Campo("CodCargo", &L::cargo),
             E::Campo("CodNivelFuncional", &L::nivel), E::Campo("CodLotacao", &L::lotacao),
             E::Campo("CodFormaIngresso", &L::ingresso),
             E::Campo("CodFormaAfastamento", &L::formaAfastamento),
             E::Campo("situacaoFuncional", &L::situacao),
             E::Campo("vencimentoBase", &L::vencimento),
             E::Campo("TotalOutrasVantagens", &L::vantagens), E::Campo("INSS", &L::inss),
             E::Campo("IRRF", &L::irrf), E::Campo("TotalOutrosDescontos", &L::descontos)}};
}

const EscritorRegistro<LinhaCadastro>& EscritorCadastro(const Cadastro& cadastro)
{
    static const QList<EscritorRegistro<LinhaCadastro>> todos = [] {
        QList<EscritorRegistro<LinhaCadastro>> r;
        for (const Cadastro* c : Cadastros())
            r.append(EscritorCadastro(*c, c->tabela));
        return r;
    }();
    for (const EscritorRegistro<LinhaCadastro>& e : todos)
        if (e.tabela().nome == cadastro.tabela.nome) return e;
    throw Erro(QStringLiteral("O registro %1 não tem escritor.").arg(cadastro.tabela.nome));
}

const EscritorRegistro<LinhaPessoal>& EscritorPessoal()
{
    static const EscritorRegistro<LinhaPessoal> e = EscritorPessoal(Descricao27::Pessoal());
    return e;
}

const EscritorRegistro<LinhaFolhaPagamento>& EscritorFolha()
{
    static const EscritorRegistro<LinhaFolhaPagamento> e = EscritorFolha(Descricao27::Folha());
    return e;
}

} // namespace Anexo27

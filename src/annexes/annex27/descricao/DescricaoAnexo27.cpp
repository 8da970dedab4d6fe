#include "DescricaoAnexo27.h"

#include "descriptions/ComNomes.h"

namespace Descricao27 {

namespace {

ColunaAnexo Texto(const char* nome, const char* titulo)
{
    return Coluna(nome, titulo, TipoValor::Texto);
}

TabelaAnexo DeCodigos(const char* tabela, bool tipoCargo)
{
    TabelaAnexo t{
        QString::fromLatin1(tabela), {QStringLiteral("Codigo")}, {Texto("Descricao", "Descrição")}};
    if (tipoCargo) t.colunas << Texto("CodTipoCargo", "Tipo Cargo");
    return t;
}

const QString& Fixa(int i)
{
    static const QString t[] = {
        QStringLiteral("tabAnexo27TipoCargo"), QStringLiteral("tabAnexo27GrauInstrucao"),
        QStringLiteral("tabAnexo27FormaIngresso"), QStringLiteral("tabAnexo27FormaAfastamento")};
    return t[i];
}

} // namespace

const TabelaAnexo& Tabela(Descricao27::Cadastro c)
{
    static const TabelaAnexo t[] = {DeCodigos("tabAnexo27Cargo", true),
                                    DeCodigos("tabAnexo27Lotacao", false),
                                    DeCodigos("tabAnexo27NivelFuncional", false)};
    return t[int(c)];
}

const TabelaAnexo& Pessoal()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo27Pessoal"),
        {QStringLiteral("CPF")},
        {Texto("Nome", "Nome"), Texto("ID", "RG"), Texto("TituloEleitor", "Tit. Eleitor"),
         Coluna("DataNascimento", "Dt.Nascimento", TipoValor::Data), Texto("Sexo", "Sexo"),
         Texto("CodGrauInstrucao", "Grau Instrução")}};
    return t;
}

const TabelaAnexo& Folha()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo27Movimento"),
        {QStringLiteral("idAnexo27")},
        {Texto("matricula", "Matrícula"), Texto("cpf", "CPF"), Texto("vinculo", "Vínculo"),
         Coluna("dataAdmissao", "Dt.Admissão", TipoValor::Data),
         Coluna("dataAfastamento", "Dt.Afastamento", TipoValor::Data),
         Texto("CodCargo", "Cod.Cargo"), Texto("CodNivelFuncional", "Nível Funcional"),
         Texto("CodLotacao", "Cod.Lotação"), Texto("CodFormaIngresso", "Forma Ingresso"),
         Texto("CodFormaAfastamento", "Forma Afastamento"),
         Texto("situacaoFuncional", "Situação Funcional"),
         Coluna("vencimentoBase", "Vencimento Base"),
         Coluna("TotalOutrasVantagens", "Outras Vantagens"), Coluna("INSS", "INSS"),
         Coluna("IRRF", "IRRF"), Coluna("TotalOutrosDescontos", "Outros Descontos")}};
    return t;
}

const QString& TabelaTipoCargo()
{
    return Fixa(0);
}
const QString& TabelaGrauInstrucao()
{
    return Fixa(1);
}
const QString& TabelaFormaIngresso()
{
    return Fixa(2);
}
const QString& TabelaFormaAfastamento()
{
    return Fixa(3);
}

const Nomes& Nome()
{
    using C = Descricao27::Cadastro;
    const TabelaAnexo& cargo = Tabela(C::Cargo);
    const TabelaAnexo& p = Pessoal();
    const TabelaAnexo& f = Folha();
    const auto fc = [&f](int i) -> const QString& { return f.colunas.at(i).nome; };
    const auto pc = [&p](int i) -> const QString& { return p.colunas.at(i).nome; };
    static const Nomes n{cargo.nome,
                         Tabela(C::Lotacao).nome,
                         Tabela(C::NivelFuncional).nome,
                         p.nome,
                         f.nome,
                         TabelaTipoCargo(),
                         TabelaGrauInstrucao(),
                         TabelaFormaIngresso(),
                         TabelaFormaAfastamento(),
                         cargo.periodo,
                         cargo.chaves.at(0),
                         cargo.colunas.at(0).nome,
                         cargo.colunas.at(1).nome,
                         p.chaves.at(0),
                         pc(0),
                         pc(1),
                         pc(2),
                         pc(3),
                         pc(4),
                         pc(5),
                         f.chaves.at(0),
                         fc(0),
                         fc(1),
                         fc(2),
                         fc(3),
                         fc(4),
                         fc(5),
                         fc(6),
                         fc(7),
                         fc(8),
                         fc(9),
                         fc(10),
                         fc(11),
                         fc(12),
                         fc(13),
                         fc(14),
                         fc(15)};
    return n;
}

const TextosErroRegistro& ErrosPessoal()
{
    static const TextosErroRegistro e{
        .verificaExclusao = QStringLiteral("Erro ao tentar Integridade dos dados para Excluir.")};
    return e;
}

} // namespace Descricao27

QString ComNomesAnexo27(const QString& sql)
{
    const Descricao27::Nomes& n = Descricao27::Nome();
    const auto m = [](const char* marca, const QString& nome) {
        return QPair<QString, QString>(QString::fromLatin1(marca), nome);
    };
    static const NomesFixos nomes({m("cargo", n.cargo),
                                   m("lotacao", n.lotacao),
                                   m("nivel", n.nivel),
                                   m("pessoal", n.pessoal),
                                   m("folha", n.folha),
                                   m("tipoCargo", n.tipoCargo),
                                   m("grau", n.grau),
                                   m("ingresso", n.ingresso),
                                   m("afastamento", n.afastamento),
                                   m("periodo", n.periodo),
                                   m("codigo", n.codigo),
                                   m("descricao", n.descricao),
                                   m("tipo", n.tipo),
                                   m("cpfPessoa", n.cpfPessoa),
                                   m("nome", n.nome),
                                   m("identidade", n.identidade),
                                   m("titulo", n.titulo),
                                   m("nascimento", n.nascimento),
                                   m("sexo", n.sexo),
                                   m("codGrau", n.codGrau),
                                   m("id", n.id),
                                   m("matriculaFolha", n.matriculaFolha),
                                   m("cpfFolha", n.cpfFolha),
                                   m("vinculoFolha", n.vinculoFolha),
                                   m("admissao", n.admissao),
                                   m("saida", n.saida),
                                   m("cargoFolha", n.cargoFolha),
                                   m("nivelFolha", n.nivelFolha),
                                   m("lotacaoFolha", n.lotacaoFolha),
                                   m("ingressoFolha", n.ingressoFolha),
                                   m("saidaFolha", n.saidaFolha),
                                   m("situacao", n.situacao),
                                   m("vencimento", n.vencimento),
                                   m("vantagens", n.vantagens),
                                   m("previdencia", n.previdencia),
                                   m("impostoRenda", n.impostoRenda),
                                   m("descontos", n.descontos)});
    return nomes(sql);
}

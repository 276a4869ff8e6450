-- The user message the ERP registers for a database error text; the text
-- itself when it carries no known code.
select zepra.pkg_erro_mensagem_erro(:erro) mensagem from zepra.dual

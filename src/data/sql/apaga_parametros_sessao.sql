delete from zepra.zepra_session where name like '*BDE*%'
